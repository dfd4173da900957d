#include "editor/pintyping.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr qsizetype MaxLength = 2; // in characters (code points), not UTF-16 units

// A lone surrogate counts as a character of its own.
qsizetype CharacterCount(QStringView text) {
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i - 1].isHighSurrogate() && text[i].isLowSurrogate())
            --count;
    return count;
}

bool InsidePair(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

// The UTF-16 length of the first `characters` characters of `text`.
qsizetype UnitsOf(QStringView text, qsizetype characters) {
    qsizetype units = 0;
    for (; characters > 0 && units < text.size(); --characters)
        units += InsidePair(text, units + 1) ? 2 : 1;
    return units;
}

// Where one edit turned `before` into `after`: `after` is `before`'s first `head` characters, then what the
// edit added, then `before`'s last `tail` characters.
struct Change {
    qsizetype head;
    qsizetype tail;
};

// The cursor stands right after what the edit added, which settles where repeated characters went ("21"
// pasted over the "1" of "12" gives "212", and the "2" at the end is the old one); a cursor that does not
// fit falls back to the longest common end. Both ends are whole characters: two emoji that share their
// high surrogate differ as a whole.
Change ChangeOf(QStringView before, QStringView after, qsizetype cursor) {
    qsizetype tail = after.size() - cursor;
    if (cursor < 0 || tail < 0 || tail > before.size() || after.last(tail) != before.last(tail)) {
        tail = 0;
        const qsizetype shorter = std::min(before.size(), after.size());
        while (tail < shorter && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
    }
    if (InsidePair(after, after.size() - tail))
        --tail;
    const qsizetype headMax = std::min(before.size(), after.size()) - tail;
    qsizetype head = 0;
    while (head < headMax && before[head] == after[head])
        ++head;
    if (InsidePair(after, head))
        --head;
    return {head, tail};
}

// A key that types its text, as opposed to one of the edit's commands: paste, undo, redo or any other
// Ctrl key (with or without Shift).
bool Types(const QKeyEvent* key) {
    const Qt::KeyboardModifiers command = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return command != Qt::ControlModifier && !key->matches(QKeySequence::Paste) &&
           !key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo);
}

} // namespace

PinTypingValidator::PinTypingValidator(QLineEdit* edit)
    : QValidator(edit), edit_(edit), before_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    edit->installEventFilter(this);
}

bool PinTypingValidator::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        typing_ = Types(static_cast<const QKeyEvent*>(event));
        break;
    case QEvent::InputMethod:
        typing_ = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        typing_ = false; // a middle-button paste, the context menu's commands, a drop
        break;
    default:
        break;
    }
    return false;
}

QValidator::State PinTypingValidator::validate(QString& input, int& pos) const {
    // setText clears the field's modified flag, so a text set by the program or a settings file is taken
    // as it is; every change that the user makes sets the flag before it is judged here.
    if (!edit_->isModified())
        return Acceptable;
    const Change change = ChangeOf(before_, input, pos);
    const qsizetype addedLength = input.size() - change.head - change.tail;
    if (addedLength <= 0)
        return Acceptable;
    const QStringView added = QStringView(input).sliced(change.head, addedLength);
    if (typing_) {
        const bool digitsOnly =
            std::all_of(added.begin(), added.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        return digitsOnly && CharacterCount(input) <= MaxLength ? Acceptable : Invalid;
    }
    const qsizetype kept = CharacterCount(QStringView(input).first(change.head)) +
                           CharacterCount(QStringView(input).last(change.tail));
    const qsizetype fits = UnitsOf(added, std::max<qsizetype>(0, MaxLength - kept));
    if (fits < addedLength) {
        input.remove(change.head + fits, addedLength - fits);
        pos = static_cast<int>(change.head + fits);
    }
    return Acceptable;
}

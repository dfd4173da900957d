#include "editor/pintyping.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr qsizetype MaxLength = 2;

// Where one edit turned `before` into `after`: `after` is `before`'s first `head` characters, then what the
// edit added, then `before`'s last `tail` characters.
struct Change {
    qsizetype head;
    qsizetype tail;
};

// The cursor stands right after what the edit added, which settles where repeated characters went ("21"
// pasted over the "1" of "12" gives "212", and the "2" at the end is the old one); a cursor that does not
// fit falls back to the longest common end.
Change ChangeOf(QStringView before, QStringView after, qsizetype cursor) {
    qsizetype tail = after.size() - cursor;
    if (cursor < 0 || tail < 0 || tail > before.size() || after.last(tail) != before.last(tail)) {
        tail = 0;
        const qsizetype shorter = std::min(before.size(), after.size());
        while (tail < shorter && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
    }
    const qsizetype headMax = std::min(before.size(), after.size()) - tail;
    qsizetype head = 0;
    while (head < headMax && before[head] == after[head])
        ++head;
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
    if (typing_) {
        const QStringView added = QStringView(input).sliced(change.head, addedLength);
        const bool digitsOnly =
            std::all_of(added.begin(), added.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        return digitsOnly && input.size() <= MaxLength ? Acceptable : Invalid;
    }
    const qsizetype room = std::max<qsizetype>(0, MaxLength - (input.size() - addedLength));
    if (addedLength > room) {
        input.remove(change.head + room, addedLength - room);
        pos = static_cast<int>(change.head + room);
    }
    return Acceptable;
}

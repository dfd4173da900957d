#include "editor/pintyping.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr qsizetype MaxLength = 2; // in characters (code points), not UTF-16 units

// A lone surrogate counts as a character of its own.
qsizetype CharacterCount(QStringView text) {
    return text.toUcs4().size();
}

bool InsidePair(QStringView text, qsizetype at) {
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

// The UTF-16 length of the first characters of `added` that fit in the field beside `kept` characters.
qsizetype FittingUnits(QStringView added, qsizetype kept) {
    qsizetype units = 0;
    for (qsizetype room = MaxLength - kept; room > 0 && units < added.size(); --room)
        units += InsidePair(added, units + 1) ? 2 : 1;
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

// The UTF-16 length of the part of a dragged text that a drop on `edit` adds, or -1 when it adds the whole
// text and QLineEdit answers the drag itself. A source told of a move deletes all it dragged, so a text cut
// to fit can only be dropped as a copy; where the source allows no copy it adds nothing.
qsizetype DropPart(const QLineEdit* edit, const QDropEvent* drag) {
    const QString text = drag->mimeData()->text();
    const qsizetype fits = FittingUnits(text, CharacterCount(edit->text()));
    if (edit->isReadOnly() || fits == text.size())
        return -1;
    return drag->possibleActions().testFlag(Qt::CopyAction) ? fits : 0;
}

bool UndoesOrRedoes(const QKeyEvent* key) {
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
}

// Whether a key counts as typing. Of QLineEdit's key commands only paste, undo and redo add text; any
// other key adds nothing or has QLineEdit insert the key's own text. Which modifiers let QLineEdit insert
// it is Qt's to decide (it does with Ctrl and a keypad key, and for a formatting character typed with
// Ctrl+Shift), so the modifiers are not looked at here.
bool Types(const QKeyEvent* key) {
    return !key->matches(QKeySequence::Paste) && !UndoesOrRedoes(key);
}

} // namespace

PinTypingValidator::PinTypingValidator(QLineEdit* edit)
    : QValidator(edit), edit_(edit), before_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    edit->installEventFilter(this);
}

bool PinTypingValidator::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        typing_ = Types(key);
        if (UndoesOrRedoes(key) && !edit_->isReadOnly()) {
            key->matches(QKeySequence::Undo) ? edit_->undo() : edit_->redo();
            CursorSettle();
            key->accept();
            return true;
        }
        if (key->matches(QKeySequence::Paste) && !edit_->isReadOnly()) {
            // As in QLineEdit: where Ctrl+Shift+Insert is a paste at all, it pastes the X11 selection.
            const bool selection =
                key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
            if (PasteCut(QGuiApplication::clipboard()->text(selection ? QClipboard::Selection
                                                                      : QClipboard::Clipboard))) {
                key->accept();
                return true;
            }
        }
        break;
    }
    case QEvent::InputMethod:
        typing_ = true;
        break;
    case QEvent::MouseButtonPress:
        typing_ = false;
        break;
    case QEvent::MouseButtonRelease: {
        typing_ = false;
        // A middle click pastes the X11 selection where its press put the cursor; QLineEdit drops the
        // field's selection first.
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (mouse->button() == Qt::MiddleButton && clipboard->supportsSelection() && !edit_->isReadOnly()) {
            edit_->deselect();
            if (PasteCut(clipboard->text(QClipboard::Selection)))
                return true;
        }
        break;
    }
    case QEvent::ContextMenu:
        typing_ = false;
        if (edit_->contextMenuPolicy() == Qt::DefaultContextMenu) {
            MenuShow(static_cast<const QContextMenuEvent*>(event)->globalPos());
            event->accept();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return DragAnswer(static_cast<QDragMoveEvent*>(event));
    case QEvent::Drop:
        typing_ = false;
        return DropCut(static_cast<QDropEvent*>(event));
    default:
        break;
    }
    return false;
}

// Puts the part of `text` that fits in place of the selection, as Qt's own paste would put the whole, and
// returns true; returns false, doing nothing, when the whole fits, so that Qt pastes it itself.
bool PinTypingValidator::PasteCut(const QString& text) {
    const qsizetype fits =
        FittingUnits(text, CharacterCount(edit_->text()) - CharacterCount(edit_->selectedText()));
    if (fits == text.size())
        return false;
    const QString cut = text.first(fits);
    if (cut.isEmpty() && !edit_->hasSelectedText())
        return true;
    UndoStepEnd();
    edit_->insert(cut);
    return true;
}

// While a drag moves over the field, its source is told what a drop would do, and sources go by that
// answer: a drag whose drop adds nothing is refused, and one whose drop is cut is offered a copy.
bool PinTypingValidator::DragAnswer(QDragMoveEvent* drag) {
    const qsizetype part = DropPart(edit_, drag);
    if (part < 0)
        return false;
    if (part == 0) {
        drag->ignore();
        return true;
    }
    // Straight to QLineEdit, which shows where the drop goes and accepts the proposed action.
    static_cast<QObject*>(edit_)->event(drag);
    if (drag->isAccepted())
        drag->setDropAction(Qt::CopyAction);
    return true;
}

// A drop adds its text where it lands, beside the whole text. Its data cannot be changed, so a text that
// does not fit is dropped again as a cut copy, the way a window hands a drop on to its widget; a drop that
// adds nothing is refused.
bool PinTypingValidator::DropCut(QDropEvent* drop) {
    const qsizetype part = DropPart(edit_, drop);
    if (part < 0)
        return false;
    if (part == 0) {
        drop->ignore();
        return true;
    }
    QMimeData cut;
    cut.setText(drop->mimeData()->text().first(part));
    QDropEvent copy(drop->position(), Qt::CopyAction, &cut, drop->buttons(), drop->modifiers());
    QCoreApplication::sendEvent(edit_, &copy);
    drop->setAccepted(copy.isAccepted());
    drop->setDropAction(copy.dropAction());
    return true;
}

// QLineEdit undoes insertions that follow one another in one step, unless the cursor moved or a selection
// was replaced in between. Qt's own paste is a step of its own; insert() is not, so the step before it is
// ended here: by moving the cursor away and back, or on an empty field by clear(), which removes nothing.
void PinTypingValidator::UndoStepEnd() {
    if (edit_->hasSelectedText())
        return;
    if (edit_->text().isEmpty()) {
        edit_->clear();
        return;
    }
    const int cursor = edit_->cursorPosition();
    edit_->setCursorPosition(cursor == 0 ? static_cast<int>(edit_->text().size()) : 0);
    edit_->setCursorPosition(cursor);
}

// QLineEdit's redo puts back the selection of the step it redoes from placeholders, and can end inside a
// character or past the text, so that the next key would cut a character in half or change text that is
// not there; so after an undo or a redo, a selection that does not lie on whole characters of the text is
// dropped, and a cursor inside a character is put after it.
void PinTypingValidator::CursorSettle() {
    const QString text = edit_->text();
    const auto whole = [&text](qsizetype at) {
        return at >= 0 && at <= text.size() && !InsidePair(text, at);
    };
    const int cursor = edit_->cursorPosition();
    const int start = edit_->selectionStart();
    const int end = edit_->selectionEnd();
    if (edit_->hasSelectedText() && whole(start) && whole(end) && (cursor == start || cursor == end))
        return;
    // Also without a selection: setCursorPosition clears the one QLineEdit may keep from a placeholder.
    qsizetype at = std::clamp<qsizetype>(cursor, 0, text.size());
    if (InsidePair(text, at))
        ++at;
    edit_->setCursorPosition(static_cast<int>(at));
}

// QLineEdit's own menu, shown as QLineEdit shows it, with its Paste going through PasteCut and each entry
// followed by CursorSettle, which its Undo and Redo need.
void PinTypingValidator::MenuShow(const QPoint& at) {
    QMenu* menu = edit_->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // Runs after the entry's own slot, which Qt connected first.
        connect(action, &QAction::triggered, this, [this] { CursorSettle(); });
        // Qt 6.4 connects Paste by name; a later Qt may connect it by member pointer.
        if (QObject::disconnect(action, SIGNAL(triggered()), edit_, SLOT(paste())) ||
            QObject::disconnect(action, &QAction::triggered, edit_, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, [this] {
                if (!PasteCut(QGuiApplication::clipboard()->text()))
                    edit_->paste();
            });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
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
    const qsizetype fits = FittingUnits(added, kept);
    if (fits < addedLength) {
        input.remove(change.head + fits, addedLength - fits);
        pos = static_cast<int>(change.head + fits);
    }
    return Acceptable;
}

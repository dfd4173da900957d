// What the user may do to a pin field. Typing adds digits only, and only while the text stays at two
// characters or fewer. Any other change that adds text (a paste, a drop, an undo or a redo) may add any
// characters, but only as many as fit in two characters, as a maximum length limits a paste. Every key
// other than paste, undo and redo types, whatever its modifiers. Taking characters away is always allowed.
// A text that the program or a settings file sets is not judged.
// A drag whose drop is cut to fit is answered as a copy, as it moves and when it drops, so that its source
// deletes nothing that the field did not take; a drag whose drop adds nothing is refused.
// A character is a Unicode code point: an emoji counts as one, and no change keeps half of one.
//
// Each change is judged against the text before it, whatever text a settings file put there. QLineEdit
// takes back a refused change only while the text before it was accepted, and an undo or redo cannot be
// taken back at all; so every change other than typing is accepted, cut to two characters where it adds
// text, and every text the field shows stays accepted.
//
// QLineEdit forgets its whole undo history when a validator changes the text, so a paste or a drop is cut
// before it reaches the field and stays undoable; the validator itself cuts only an undo or a redo. After
// each undo and redo, the cursor and the selection are put back on whole characters of the text.
#pragma once

#include <QString>
#include <QValidator>

class QDragMoveEvent;
class QDropEvent;
class QLineEdit;
class QPoint;

class PinTypingValidator : public QValidator {
    Q_OBJECT
public:
    // Judges the changes of `edit`, which owns the validator; it watches the edit's events to tell typing
    // from the other changes, to cut what a paste or a drop adds, and to follow an undo or a redo.
    explicit PinTypingValidator(QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PasteCut(const QString& text);
    bool DragAnswer(QDragMoveEvent* drag);
    bool DropCut(QDropEvent* drop);
    void UndoStepEnd();
    void CursorSettle();
    void MenuShow(const QPoint& at);

    QLineEdit* edit_;
    QString before_;     // the field's text before the change that is judged
    bool typing_ = true; // whether the last key, mouse or drop event that reached the field typed text
};

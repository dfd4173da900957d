#include "editor/pintyping.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// Whether changing `before` into `after` by one edit adds nothing but digits, up to two characters.
bool ChangeAllowed(QStringView before, QStringView after) {
    // One edit replaces a middle part of the text: what the two texts share at the start and at the end
    // stayed, and the rest of `after` is what the edit added.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const QStringView added = after.sliced(head, after.size() - head - tail);
    if (added.isEmpty())
        return true;
    const bool digitsOnly =
        std::all_of(added.begin(), added.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digitsOnly && after.size() <= 2;
}

} // namespace

PinTypingValidator::PinTypingValidator(QLineEdit* edit)
    : QValidator(edit), edit_(edit), before_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

QValidator::State PinTypingValidator::validate(QString& input, int&) const {
    // setText clears the field's modified flag, so a text set by the program or a settings file is taken
    // as it is; every change that the user makes sets the flag before it is judged here.
    if (!edit_->isModified())
        return Acceptable;
    return ChangeAllowed(before_, input) ? Acceptable : Invalid;
}

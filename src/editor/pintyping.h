// What typing and pasting may do to a pin field. Each change is judged on its own, whatever text the field
// held before it (a settings file may have put any text there): a change may add digits only, and only
// while the text stays at two characters or fewer; taking characters away is always allowed. A text that
// the program or a settings file sets is not judged at all.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

class PinTypingValidator : public QValidator {
    Q_OBJECT
public:
    // Judges the changes of `edit`, which owns the validator.
    explicit PinTypingValidator(QLineEdit* edit);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* edit_;
    QString before_; // the field's text before the change that is judged
};

/*
 * Sends exception reports through a replaceable reporter that chooses between ignoring and
 * aborting. ExceptionReport builds the text, asks the current reporter and ends the process at
 * once on Abort.
 */
#include "platform/errorreport.h"

#include "platform/applicationname.h"
#include "platform/messagebox.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

class DialogReporter : public ErrorReporter {
public:
    ErrorChoice Ask(const QString& caption, const QString& text, QWidget* parent) override {
        const auto dialog = ErrorDialogCreate(caption, text, parent);
        // Any result other than Abort, including Escape, counts as Ignore.
        return dialog->exec() == QMessageBox::Abort ? ErrorChoice::Abort : ErrorChoice::Ignore;
    }
};

DialogReporter dialogReporter;
ErrorReporter* currentReporter = &dialogReporter;

} // namespace

ErrorReporter* ErrorReporterSet(ErrorReporter* reporter) {
    ErrorReporter* previous = currentReporter;
    // A null argument puts the dialog reporter back, so currentReporter is never null.
    currentReporter = reporter ? reporter : &dialogReporter;
    return previous;
}

QString ExceptionReportText(const std::string& message) {
    QString text = QString::fromStdString(message);
    // "Disk full" becomes "Disk full." before the advice; an empty message gets no period.
    if (!text.isEmpty() && !text.endsWith(u'.'))
        text += u'.';
    return text + QStringLiteral("\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
                                 "Press Abort to kill the program.");
}

std::unique_ptr<QMessageBox> ErrorDialogCreate(const QString& caption, const QString& text, QWidget* parent) {
    auto dialog =
        MessageBoxCreate(QMessageBox::Critical, caption, text, QMessageBox::Ok | QMessageBox::Abort, parent);
    // Enter and Escape both choose OK, so only a click on Abort ends the program.
    dialog->setDefaultButton(QMessageBox::Ok);
    dialog->setEscapeButton(QMessageBox::Ok);
    return dialog;
}

void ExceptionReport(const std::string& message, QWidget* parent) {
    if (currentReporter->Ask(ApplicationName(), ExceptionReportText(message), parent) == ErrorChoice::Abort) {
        // At once: no handler, destructor or save runs after the user chose to kill the program.
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

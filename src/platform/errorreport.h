// The report of an exception that ended a handler (for example a window's create handler): an error
// message box with OK, which continues the program, and Abort, which ends it at once with exit code 0.
// The question goes through an ErrorReporter, so that tests record the report instead of blocking on it.
#pragma once

#include <QString>

#include <memory>
#include <string>

class QMessageBox;
class QWidget;

enum class ErrorChoice { Ignore, Abort };

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual ErrorChoice Ask(const QString& caption, const QString& text, QWidget* parent) = 0;
};

// Makes `reporter` answer the reports from now on (nullptr: the message box) and returns the one before.
ErrorReporter* ErrorReporterSet(ErrorReporter* reporter);

// The report's text: the message, with "." appended when it is not empty and does not end with one, then
// the two lines that explain the buttons.
QString ExceptionReportText(const std::string& message);

// The message box: error icon, OK (the default, also on Escape) and Abort, plain text; opened over
// `parent` and kept in sight as messagebox.h says.
std::unique_ptr<QMessageBox> ErrorDialogCreate(const QString& caption, const QString& text, QWidget* parent);

// Reports the message under the application's name, over `parent` (the window from which the user asked
// for what failed; none at start-up); returns when the answer is OK and ends the program with exit code 0
// when it is Abort.
void ExceptionReport(const std::string& message, QWidget* parent = nullptr);

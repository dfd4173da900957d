#include "platform/savedialog.h"

#include "platform/messagebox.h"

#include <QCoreApplication>

void SaveDialog::accept() {
    const QString fileName = selectedFiles().value(0);
    const QString folder = QFileInfo(fileName).absolutePath();
    // A native dialog of a desktop's platform theme is never shown as this widget and has closed by now,
    // so it cannot be kept open: its own rules stand.
    if (isVisible() && !fileName.isEmpty() && !QFileInfo(folder).isDir()) {
        // Qt's own text for a missing folder, so that its catalogue gives it in the user's language.
        const QString message = QCoreApplication::translate(
            "QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.");
        MessageBoxCreate(QMessageBox::Warning, windowTitle(), message.arg(folder), QMessageBox::Ok, this)
            ->exec();
        return;
    }
    // The rest is Qt's: a folder typed as the name is opened, ".." goes up, a file name is taken.
    QFileDialog::accept();
}

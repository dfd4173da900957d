/*
 * Builds plain-text modal message boxes, and lifts a dialog into the stay-on-top layer while a
 * visible window of the program is there.
 */
#include "platform/messagebox.h"

#include <QApplication>

#include <algorithm>

void DialogKeepInSight(QWidget* dialog) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool stayOnTopShown = std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    // The hint is only ever added, never cleared. When no stay-on-top window is visible, the
    // dialog is left untouched.
    if (stayOnTopShown)
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

std::unique_ptr<QMessageBox> MessageBoxCreate(QMessageBox::Icon icon, const QString& title,
                                              const QString& text, QMessageBox::StandardButtons buttons,
                                              QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    DialogKeepInSight(box.get());
    return box;
}

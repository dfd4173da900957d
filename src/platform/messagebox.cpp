#include "platform/messagebox.h"

#include <QApplication>
#include <QWidget>

QWidget* MessageBoxParent() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return window;
    return QApplication::activeWindow();
}

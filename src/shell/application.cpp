/*
 * Holds the main form and the registered forms as QPointers, so a destroyed form reads as null
 * instead of dangling.
 */
#include "shell/application.h"

#include <QPointer>

namespace {
QPointer<QWidget> mainForm;
QList<QPointer<QWidget>> forms;
} // namespace

QWidget* Application::MainForm() {
    return mainForm;
}

void Application::SetMainForm(QWidget* form) {
    mainForm = form;
}

void Application::RegisterForm(QWidget* form) {
    forms.append(form);
}

QList<QWidget*> Application::Forms() {
    // Pruning here keeps destroyed forms from piling up in the list.
    forms.removeIf([](const QPointer<QWidget>& f) { return f.isNull(); });
    QList<QWidget*> result;
    for (const auto& f : forms)
        result.append(f);
    return result;
}

// What the program needs of an application object beyond QApplication: the main-form pointer, which the
// program body sets only after the main form's constructor has returned, and the open forms in creation
// order.
#pragma once

#include <QList>
#include <QWidget>

namespace Application {

QWidget* MainForm();
void SetMainForm(QWidget* form);

// A form joins the list when it is constructed and leaves it when it is destroyed.
void RegisterForm(QWidget* form);
QList<QWidget*> Forms();

} // namespace Application

// The program's message boxes and file dialogs. They are modal: if one were out of sight, the program would
// ignore every click and look frozen. So a dialog opens over the window from which the user asked for it:
// it is centred there, and the window manager minimises it only with that window. A window manager keeps a
// dialog above its own window but within that window's layer, so while a window of the program that stays
// on top of the others is visible (the About window does), the dialog stays on top as well; and as the
// window manager would still raise that window over the dialog on a click, it steps down to the normal
// layer while a modal window blocks it (about.cpp).
#pragma once

#include <QMessageBox>

#include <memory>

// Gives `dialog`, before it is shown, the stay-on-top hint while a stay-on-top window of the program is
// visible.
void DialogKeepInSight(QWidget* dialog);

// A modal box over `parent` (none: over no window, as at start-up, before any window is shown), its text
// plain: a "<" in a file name or a translated text is shown, not read as markup.
std::unique_ptr<QMessageBox> MessageBoxCreate(QMessageBox::Icon icon, const QString& title,
                                              const QString& text, QMessageBox::StandardButtons buttons,
                                              QWidget* parent);

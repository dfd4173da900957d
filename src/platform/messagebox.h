// Where the program's message boxes open. A box is modal: if another window of the program covered it, the
// program would ignore every click and look frozen. A window that stays on top of the others (the About
// window does) would cover a box that belongs to any other window.
#pragma once

class QWidget;

// The parent for a message box: a visible stay-on-top window of the program when one is open (a window
// manager keeps a dialog above the window it belongs to, in that window's layer), else the active window,
// else none.
QWidget* MessageBoxParent();

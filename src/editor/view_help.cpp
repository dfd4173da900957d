// The Help menu.
#include "editor/view.h"

#include "about/about.h"

// Help, About: every use opens a further About window. This window owns it, so it is freed with the editor;
// closing it only hides it, and no reference is kept here.
void TFormView::MenuItem_HelpAboutClick() {
    auto* about = new TFormAbout(this);
    // Shown on top without blocking the editor.
    about->show();
    about->raise();
    about->activateWindow();
}

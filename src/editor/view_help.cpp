// The Help menu.
#include "editor/view.h"

// Help, About: opens a new About window owned by this one, without blocking the editor. (About window)
void TFormView::MenuItem_HelpAboutClick() {}

// The settings file: the default file restored at the show and written at the end of a run that the
// user ended with the close box, and the File menu's Load, Save and Exit.
//
// The settings storage is not built yet: the functions below mark where it plugs in and, until then,
// do only the parts that need no storage.
#include "editor/view.h"

#include <QCoreApplication>

// Run by FormShow after the 8-segment type is selected.
void TFormView::DefaultSettingsRestore() {
    // 7. Base name: the application name up to its first ".". (settings storage)
    HiddenKeyCount = 0; // 8.
    // 9. Directory: the per-user configuration directory of the application. (settings storage)
    // 10. Storage file name: directory + base name + "/config.ini". (settings storage)
    // 11. to 13. Storage on, restore, storage off. (settings storage)
}

// The close box. The storage is switched on here, so that the save at destruction writes the file.
void TFormView::FormClose() {
    // Switch the settings storage on. (settings storage)
    // exit, not quit: quit would close the other windows first; the loop ends after the current event.
    QCoreApplication::exit(0);
}

// Where the settings are written when the window is destroyed at exit, while the storage is on.
void TFormView::SettingsSaveOnDestroy() {}

void TFormView::MenuItem_FileLoadClick() {}

void TFormView::MenuItem_FileSaveClick() {}

// Ends the run without switching the storage on: nothing is written.
void TFormView::MenuItem_FileExitClick() {
    QCoreApplication::exit(0);
}

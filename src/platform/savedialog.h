// The file dialog for saving. Qt's own dialog takes, in save mode, a name in a folder that does not exist,
// and the folders would then be made by whoever writes the file; this one keeps to folders that exist. It
// says so and stays open, as Qt's dialog does for a missing file in open mode.
#pragma once

#include <QFileDialog>

class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override;
};

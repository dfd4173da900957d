// The About window. Page 0 shows the product name, the version and the notice; page 1 lists the licences
// of the libraries Segrix is built on and shows the text of the selected one. Every caption and text comes
// from globalstr at the moment of use, except the name and version, which come from the version table.
// Closing the window only hides it; it lives until its owner is destroyed.
#pragma once

#include "about/version.h"
#include "shell/i18n.h"

#include <memory>

namespace Ui {
class TFormAbout;
}

class TFormAbout : public TFormi18n {
    Q_OBJECT
public:
    // `versionTable` supplies "ProductName" and "FileVersion"; tests pass one lacking a key.
    explicit TFormAbout(QWidget* owner, VersionStringTable versionTable = BuildVersionTable());
    ~TFormAbout() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void BackOnTop();
    void FormCreate();
    void FormShow();
    // Under a right-to-left language, the texts that can read from the right without moving a control do
    // so. Run once, at the first show, where the texts are filled: a later change of the application's
    // direction leaves them as they are.
    void ReadingDirectionSet();
    void AboutCaptionsSet();
    void VersionStep();
    void ListBox1SelectionChange();
    void TabSheet3Show();
    void PageControl1Change();
    void Button_OKClick();

    // The selected entry's row, -1 when none is selected (Qt's current row may exist without a selection).
    int ListBox1ItemIndex() const;

    std::unique_ptr<Ui::TFormAbout> ui;
    VersionStringTable versionTable_;
    bool shown_ = false;
};

// The editor window: display type and polarity, pin fields, the picture of the display and the code.
// It only adapts the segment model: handlers read controls, call the model and write controls, and the
// refresh tick (every 100 ms) shows every change. The window's files split it by concern:
//   view.cpp           construction, create/show/close, key preview, the tick, label switch, Reset Setting
//   view_captions.cpp  captions from the translatable texts and the default pin table
//   view_pins.cpp      display type, polarity, enabling, checking and copying the pin fields
//   view_picture.cpp   the picture control: showing the bitmap, mouse press and pointer
//   view_code.cpp      the code text and copying it
//   view_settings.cpp  the settings file and the File menu
//   view_help.cpp      the Help menu
#pragma once

#include "shell/i18n.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QTimer;
class QColor;
struct PinField;

namespace Ui {
class TFormView;
}

// Key-down events of the hidden-text key since the last tick; the tick switches ShowHidden on at two.
extern uint32_t HiddenKeyCount;

class TFormView : public TFormi18n {
    Q_OBJECT
public:
    explicit TFormView(QWidget* owner);
    ~TFormView() override;

    // The refresh tick; public so that tests can run one without waiting for the timer.
    void Timer_PinMappingTimer();

    // The letter key whose presses switch the hidden text on.
    static constexpr int HiddenTextKey = Qt::Key_S;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A pin field with its label and the suffix that pairs them ("A1" for Edit_A1 and Label_A1).
    struct PinPair {
        QLineEdit* Edit;
        QLabel* Label;
        std::string Suffix;
    };

    // view.cpp
    void LayoutComplete();
    void HandlersConnect();
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormKeyDown(int key);
    void CheckBox_LabelsChange();
    void Button_ResetSettingClick();
    static void LabelColourSet(QLabel* label, const QColor& colour);
    static void LabelColourDefault(QLabel* label);

    // view_captions.cpp
    void CaptionsSet();
    void DefaultPinsSet();

    // view_pins.cpp
    void SegmentSet();
    void PinEditsEnable(bool value);
    void PinPairEnable(std::string_view suffix, bool value);
    void ConfigureUpdate();
    std::vector<const PinPair*> EnabledPinPairs() const;
    static std::vector<PinField> PinFieldsOf(const std::vector<const PinPair*>& pairs);
    void PinMappingCheck();
    void PinMappingUpdate();

    // view_picture.cpp
    void BitmapShow();
    void Image1MouseDown(QPoint at);
    void Image1MouseMove(QPoint at);

    // view_code.cpp
    void CodeUpdate();
    void Label_Code_ResultClick();
    void Label_Code_ResultMouseEnter();
    void Label_Code_ResultMouseLeave();

    // view_settings.cpp
    void DefaultSettingsRestore();
    void SettingsSaveOnDestroy();
    void MenuItem_FileLoadClick();
    void MenuItem_FileSaveClick();
    void MenuItem_FileExitClick();

    // view_help.cpp
    void MenuItem_HelpAboutClick();

    std::unique_ptr<Ui::TFormView> ui;
    QTimer* Timer_PinMapping;
    // In the order of the window's components: Edit_A1, Edit_B, Edit_C, Edit_D1, Edit_A2, Edit_D2, ...
    std::vector<PinPair> PinPairs;
    bool KeyPreviewOn = false;
};

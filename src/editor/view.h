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

#include "platform/propstorage.h"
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
class QTime;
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

    // File, Load and File, Save once a file is chosen; a failure is shown in a message box.
    void SettingsLoad(const QString& fileName);
    void SettingsSave(const QString& fileName);
    // The default settings file: configuration folder, application name, the name's part before its
    // first ".", "config.ini". The application name is the program file's name without its last extension.
    static QString DefaultSettingsFileName(const QString& configLocation, const QString& programFile);
    // The name that File, Save proposes at `time`: segrix_config1437.ini at 14:37.
    static QString SettingsFileNameProposed(const QTime& time);

    // The stored properties, in the order of writing and restoring; the last names no component.
    static constexpr const char* SessionProperties =
        "CheckBox_Labels.Checked;"
        "Edit_A1.Text;Edit_A2.Text;Edit_B.Text;Edit_C.Text;Edit_D1.Text;Edit_D2.Text;Edit_DP1.Text;"
        "Edit_DP2.Text;Edit_E.Text;Edit_F.Text;Edit_G1.Text;Edit_G2.Text;Edit_H.Text;Edit_J.Text;"
        "Edit_K.Text;Edit_L.Text;Edit_M.Text;Edit_N.Text;"
        "RadioButton_CA.Checked;RadioButton_CC.Checked;RadioButton_Seg15.Checked;"
        "RadioButton_Seg16.Checked;RadioButton_Seg17.Checked;RadioButton_Seg18.Checked;"
        "RadioButton_Seg7.Checked;RadioButton_Seg8.Checked;TimesCount.Value";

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
    QString SettingsFileUse(const QString& fileName, void (TIniPropStorage::*operation)());
    void SettingsErrorShow(const QString& message);

    // view_help.cpp
    void MenuItem_HelpAboutClick();

    std::unique_ptr<Ui::TFormView> ui;
    // Off except around its own reads and writes, and from the close box to the end of the run.
    TIniPropStorage IniPropStorage1{this, QString::fromLatin1(SessionProperties)};
    QTimer* Timer_PinMapping;
    // In the order of the window's components: Edit_A1, Edit_B, Edit_C, Edit_D1, Edit_A2, Edit_D2, ...
    std::vector<PinPair> PinPairs;
    bool KeyPreviewOn = false;
};

#include "editor/view.h"

#include "editor/picture.h"
#include "editor/pintyping.h"
#include "editor/segmodel.h"
#include "platform/fontfamily.h"
#include "ui_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

uint32_t HiddenKeyCount = 0;

namespace {

QFont fontOf(const char* family, int pixelSize, bool bold = false) {
    QFont font(FontFamilyResolved(QString::fromLatin1(family)));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

TFormView::TFormView(QWidget* owner) : TFormi18n(owner), ui(std::make_unique<Ui::TFormView>()) {
    ui->setupUi(this);
    // Component order of the pin fields; the check and the update visit them in it.
    for (QLineEdit* edit : {ui->Edit_A1, ui->Edit_B, ui->Edit_C, ui->Edit_D1, ui->Edit_A2, ui->Edit_D2,
                            ui->Edit_H, ui->Edit_J, ui->Edit_G2, ui->Edit_G1, ui->Edit_E, ui->Edit_F,
                            ui->Edit_DP1, ui->Edit_DP2, ui->Edit_M, ui->Edit_N, ui->Edit_K, ui->Edit_L}) {
        const QString suffix = edit->objectName().remove(QStringLiteral("Edit_"));
        PinPairs.push_back(
            {edit, findChild<QLabel*>(QStringLiteral("Label_") + suffix), suffix.toStdString()});
    }
    LayoutComplete();
    // After setupUi, so that loading the form runs no handler.
    HandlersConnect();

    // The tick runs from here on, before the create handler and before the first show.
    Timer_PinMapping = new QTimer(this);
    Timer_PinMapping->setObjectName(QStringLiteral("Timer_PinMapping"));
    Timer_PinMapping->setInterval(100);
    connect(Timer_PinMapping, &QTimer::timeout, this, &TFormView::Timer_PinMappingTimer);
    Timer_PinMapping->start();

    FormCreate();
}

TFormView::~TFormView() {
    SettingsSaveOnDestroy();
}

// What the form file cannot say: pixel font sizes, typing limits, title-bar buttons, the separator.
void TFormView::LayoutComplete() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ui->Separator1->setSeparator(true);
    // Captions come from translation catalogues: a "<" in one is text, not markup.
    for (QLabel* label : findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);

    for (QLabel* heading :
         {ui->Label_SegMentNum, ui->Label_Configure, ui->Label_PinMapping, ui->Label_Labels, ui->Label_Code})
        heading->setFont(fontOf("Monospace", 13, true));
    for (QRadioButton* radio :
         ui->Panel1->findChildren<QRadioButton*>() + ui->Panel2->findChildren<QRadioButton*>())
        radio->setFont(fontOf("Monospace", 13));
    ui->CheckBox_Labels->setFont(fontOf("Monospace", 12));
    ui->Button_ResetSetting->setFont(fontOf("Monospace", 12));
    ui->Label_Code_Result->setFont(fontOf("Monospace", 12, true));

    // Typing takes two digits at most, a paste two characters; a text that the program sets is not limited
    // (QLineEdit's own maxLength would cut it), so the limits live in the validator only.
    for (const PinPair& pair : PinPairs) {
        pair.Label->setFont(fontOf("Monospace", 13));
        pair.Edit->setFont(fontOf(pair.Edit->parentWidget() == ui->Panel5 ? "Monospace" : "Sans", 13));
        pair.Edit->setValidator(new PinTypingValidator(pair.Edit));
    }
}

void TFormView::HandlersConnect() {
    for (QRadioButton* radio : {ui->RadioButton_Seg7, ui->RadioButton_Seg8, ui->RadioButton_Seg15,
                                ui->RadioButton_Seg16, ui->RadioButton_Seg17, ui->RadioButton_Seg18})
        connect(radio, &QRadioButton::toggled, this, [this] { SegmentSet(); });
    for (QRadioButton* radio : {ui->RadioButton_CC, ui->RadioButton_CA})
        connect(radio, &QRadioButton::toggled, this, [this] { ConfigureUpdate(); });
    connect(ui->CheckBox_Labels, &QCheckBox::toggled, this, [this] { CheckBox_LabelsChange(); });
    connect(ui->Button_ResetSetting, &QPushButton::clicked, this, [this] { Button_ResetSettingClick(); });
    connect(ui->Image1, &PictureBox::mouseDown, this, &TFormView::Image1MouseDown);
    connect(ui->Image1, &PictureBox::mouseMove, this, &TFormView::Image1MouseMove);
    connect(ui->Label_Code_Result, &ClickLabel::clicked, this, &TFormView::Label_Code_ResultClick);
    connect(ui->Label_Code_Result, &ClickLabel::entered, this, &TFormView::Label_Code_ResultMouseEnter);
    connect(ui->Label_Code_Result, &ClickLabel::left, this, &TFormView::Label_Code_ResultMouseLeave);
    connect(ui->MenuItem_FileLoad, &QAction::triggered, this, [this] { MenuItem_FileLoadClick(); });
    connect(ui->MenuItem_FileSave, &QAction::triggered, this, [this] { MenuItem_FileSaveClick(); });
    connect(ui->MenuItem_FileExit, &QAction::triggered, this, [this] { MenuItem_FileExitClick(); });
    connect(ui->MenuItem_HelpAbout, &QAction::triggered, this, [this] { MenuItem_HelpAboutClick(); });
}

void TFormView::FormCreate() {
    // A language code that the language table lacks is reported by RunCreateHandler and ends only the
    // language set-up: the segment table is filled all the same, so the editor works in the default texts.
    RunCreateHandler([this] { LanguageSequence(); });
    SegTableInit(Seg);
}

void TFormView::showEvent(QShowEvent* event) {
    // The window's native handle exists from the first show: keys meant for any control of the window
    // pass through it first, auto-repeats included.
    if (!KeyPreviewOn && windowHandle()) {
        windowHandle()->installEventFilter(this);
        KeyPreviewOn = true;
    }
    // Spontaneous show events come from the window system (restoring a minimised window), not from show().
    if (!event->spontaneous())
        FormShow();
    TFormi18n::showEvent(event);
}

void TFormView::FormShow() {
    CaptionsSet();
    BitmapCreate(ui->Image1->size());
    Seg.SegMax = 7; // the 8-segment type
    if (!Timer_PinMapping->isActive())
        Timer_PinMapping->start();
    // The form file selects the 7-segment type, so this changes the state and runs SegmentSet; the
    // direct call below makes sure it runs in any case.
    ui->RadioButton_Seg8->setChecked(true);
    SegmentSet();
    DefaultSettingsRestore();
}

void TFormView::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept(); // the window is hidden; it is destroyed with its owner at exit
}

bool TFormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == windowHandle())
        FormKeyDown(static_cast<QKeyEvent*>(event)->key());
    return false; // the key goes on to the control that has the focus
}

void TFormView::FormKeyDown(int key) {
    if (key == HiddenTextKey)
        ++HiddenKeyCount;
}

void TFormView::Timer_PinMappingTimer() {
    PinMappingCheck();
    PinMappingUpdate();
    PictureDraw();
    BitmapShow();
    CodeUpdate();
    if (HiddenKeyCount > 1)
        ShowHidden = true;
    HiddenKeyCount = 0;
}

void TFormView::CheckBox_LabelsChange() {
    Seg.ShowLabels = ui->CheckBox_Labels->isChecked();
}

void TFormView::Button_ResetSettingClick() {
    // Each change runs its own handler; a state that is already right runs none.
    ui->RadioButton_Seg8->setChecked(true);
    ui->RadioButton_CC->setChecked(true);
    ui->CheckBox_Labels->setChecked(false);
    DefaultPinsSet();
}

// Label colours go through the palette's WindowText, and only when they change, so that a label whose
// state stays the same is not repainted at every tick. The disabled group keeps its grey.
void TFormView::LabelColourSet(QLabel* label, const QColor& colour) {
    if (label->testAttribute(Qt::WA_SetPalette) &&
        label->palette().color(QPalette::Active, QPalette::WindowText) == colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    label->setPalette(palette);
}

void TFormView::LabelColourDefault(QLabel* label) {
    if (label->testAttribute(Qt::WA_SetPalette))
        label->setPalette(QPalette());
}

// Captions: every visible text of the window comes from the translatable texts at the moment of the
// call, so a loaded translation shows in all of them. The window title is the form file's own.
#include "editor/view.h"

#include "shell/globalstr.h"
#include "ui_view.h"

namespace {

QString text(const TranslatableText& t) {
    return QString::fromStdString(t.value());
}

struct DefaultPin {
    QLineEdit* Ui::TFormView::*Edit;
    const TranslatableText* Text;
};

// The default pins: the 8-segment type gets bits 7 down to 0 (A1 ... G1, DP1), the others 8 to 17. They
// share texts with the display-type captions, so a translation that replaces one replaces the other.
using UiForm = Ui::TFormView;
const DefaultPin DefaultPins[] = {
    {&UiForm::Edit_A1, &globalstr::str7},  {&UiForm::Edit_A2, &globalstr::str16},
    {&UiForm::Edit_B, &globalstr::str6},   {&UiForm::Edit_C, &globalstr::str5},
    {&UiForm::Edit_D1, &globalstr::str4},  {&UiForm::Edit_D2, &globalstr::str15},
    {&UiForm::Edit_E, &globalstr::str3},   {&UiForm::Edit_F, &globalstr::str2},
    {&UiForm::Edit_G1, &globalstr::str1},  {&UiForm::Edit_G2, &globalstr::str10},
    {&UiForm::Edit_H, &globalstr::str14},  {&UiForm::Edit_J, &globalstr::str13},
    {&UiForm::Edit_K, &globalstr::str12},  {&UiForm::Edit_L, &globalstr::str11},
    {&UiForm::Edit_M, &globalstr::str9},   {&UiForm::Edit_N, &globalstr::str8},
    {&UiForm::Edit_DP1, &globalstr::str0}, {&UiForm::Edit_DP2, &globalstr::str17},
};

} // namespace

void TFormView::CaptionsSet() {
    using namespace globalstr;
    ui->RadioButton_Seg7->setText(text(str7));
    ui->RadioButton_Seg8->setText(text(str8));
    ui->RadioButton_Seg15->setText(text(str15));
    ui->RadioButton_Seg16->setText(text(str16));
    ui->RadioButton_Seg17->setText(text(str17));
    ui->RadioButton_Seg18->setText(text(str18));

    ui->RadioButton_CC->setText(text(strcc));
    ui->RadioButton_CA->setText(text(strca));

    ui->Label_A1->setText(text(stra1));
    ui->Label_A2->setText(text(stra2));
    ui->Label_B->setText(text(strb));
    ui->Label_C->setText(text(strc));
    ui->Label_D1->setText(text(strd1));
    ui->Label_D2->setText(text(strd2));
    ui->Label_E->setText(text(stre));
    ui->Label_F->setText(text(strf));
    ui->Label_G1->setText(text(strg1));
    ui->Label_G2->setText(text(strg2));
    ui->Label_H->setText(text(strh));
    ui->Label_J->setText(text(strj));
    ui->Label_K->setText(text(strk));
    ui->Label_L->setText(text(strl));
    ui->Label_M->setText(text(strm));
    ui->Label_N->setText(text(strn));
    ui->Label_DP1->setText(text(strdp1));
    ui->Label_DP2->setText(text(strdp2));

    ui->Button_ResetSetting->setText(text(strresetsetting));
    DefaultPinsSet();
    ui->CheckBox_Labels->setText(text(strdisplayall));

    ui->Label_SegMentNum->setText(text(strsegmentnum));
    ui->Label_Configure->setText(text(strconfigure));
    ui->Label_PinMapping->setText(text(strpinmapping));
    ui->Label_Labels->setText(text(strlabels));
    ui->Label_Code->setText(text(strcode));

    ui->MenuItem_File->setTitle(text(strfile));
    ui->MenuItem_FileLoad->setText(text(strload));
    ui->MenuItem_FileSave->setText(text(strsave));
    ui->MenuItem_FileExit->setText(text(strexit));
    ui->MenuItem_Help->setTitle(text(strhelp));
    ui->MenuItem_HelpAbout->setText(text(strabout));
}

// All 18 fields, enabled or not, in the order of the table.
void TFormView::DefaultPinsSet() {
    for (const DefaultPin& pin : DefaultPins)
        ((*ui).*pin.Edit)->setText(text(*pin.Text));
}

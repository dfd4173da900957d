// The code text: computed by the model (code.h) at every tick; a click copies the text as shown.
#include "editor/code.h"
#include "editor/view.h"
#include "platform/messagebox.h"
#include "shell/globalstr.h"
#include "ui_view.h"

#include <QClipboard>
#include <QGuiApplication>

// Set at every tick, changed or not; nothing else keeps the code.
void TFormView::CodeUpdate() {
    ui->Label_Code_Result->setText(QString::fromStdString(CodeText(Seg)));
}

// Copies what the last tick showed: a stroke toggled since then is not in it yet.
void TFormView::Label_Code_ResultClick() {
    QGuiApplication::clipboard()->setText(ui->Label_Code_Result->text());
    MessageBoxCreate(QMessageBox::Information, QString::fromStdString(globalstr::strinfomation.value()),
                     QString::fromStdString(globalstr::strcopiedtoclipboard.value()), QMessageBox::Ok, this)
        ->exec();
}

void TFormView::Label_Code_ResultMouseEnter() {
    ui->Label_Code_Result->setCursor(Qt::PointingHandCursor);
    LabelColourSet(ui->Label_Code_Result, ui->Label_Code_Result->palette().color(QPalette::Highlight));
}

void TFormView::Label_Code_ResultMouseLeave() {
    ui->Label_Code_Result->unsetCursor();
    LabelColourDefault(ui->Label_Code_Result);
}

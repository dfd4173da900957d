// The picture control Image1: it shows the off-screen bitmap that the tick repaints (picture.h), and a
// press over a stroke of the current display type switches that stroke on or off.
#include "editor/hittest.h"
#include "editor/picture.h"
#include "editor/view.h"
#include "ui_view.h"

// Bitmap and control have the same size, so the control shows exactly the bitmap.
void TFormView::BitmapShow() {
    if (!Bmp.isNull())
        ui->Image1->draw(Bmp);
}

// Every button and modifier acts alike; at most one row flips. The tick shows the change.
void TFormView::Image1MouseDown(QPoint at) {
    const int row = FirstHitRow(Seg, at.x(), at.y());
    if (row >= 0)
        Seg.Strokes[row].Lit = !Seg.Strokes[row].Lit;
}

// The hand is the only cursor ever set on the picture, so "set" means "hand"; it is written only when it
// has to change.
void TFormView::Image1MouseMove(QPoint at) {
    const bool overStroke = FirstHitRow(Seg, at.x(), at.y()) >= 0;
    const bool handShown = ui->Image1->testAttribute(Qt::WA_SetCursor);
    if (overStroke && !handShown)
        ui->Image1->setCursor(Qt::PointingHandCursor);
    else if (!overStroke && handShown)
        ui->Image1->unsetCursor();
}

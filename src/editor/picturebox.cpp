#include "editor/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// The pixel that holds the pointer: positions can be fractional on scaled displays.
QPoint pixelAt(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void PictureBox::draw(const QImage& image) {
    if (picture_.size() != size()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(palette().color(QPalette::Window));
    }
    QPainter painter(&picture_);
    painter.drawImage(0, 0, image);
    painter.end();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    Q_EMIT mouseDown(pixelAt(event));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT mouseMove(pixelAt(event));
}

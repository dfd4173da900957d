#include "editor/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace {

// The pixel that holds the pointer: positions can be fractional on scaled displays.
QPoint pixelAt(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

// A byte-wise comparison: much faster than QImage's operator==, which masks every pixel of an RGB32 image.
// Both images are painted opaque, so equal pixels are equal bytes; any difference just repaints.
bool sameBytes(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() && a.bytesPerLine() == b.bytesPerLine() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<size_t>(a.sizeInBytes())) == 0;
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void PictureBox::draw(const QImage& image) {
    // The tick draws every 100 ms, changed or not: a picture equal to the one shown needs no repaint, so
    // an idle window sends nothing to the display server.
    if (picture_.size() == size() && sameBytes(image, picture_))
        return;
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

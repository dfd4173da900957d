// The editor's picture control: shows a picture of its own size and reports mouse presses and movements
// in its own integer pixel coordinates. The window draws into an off-screen image and copies it here.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Draws `image` at the top-left corner of the shown picture, at the image's own size. An image equal
    // to the whole shown picture changes nothing and repaints nothing.
    void draw(const QImage& image);

    // What the control shows: null until the first draw, then the control's size.
    const QImage& picture() const { return picture_; }

Q_SIGNALS:
    // Every button, every modifier state; a double click reports its second press too.
    void mouseDown(QPoint at);
    void mouseMove(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

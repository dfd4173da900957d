#include "editor/clicklabel.h"

#include <QMouseEvent>

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a left press and release on the label, as on a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::enterEvent(QEnterEvent* event) {
    Q_EMIT entered();
    QLabel::enterEvent(event);
}

void ClickLabel::leaveEvent(QEvent* event) {
    Q_EMIT left();
    QLabel::leaveEvent(event);
}

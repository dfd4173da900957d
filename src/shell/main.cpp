#include "shell/main.h"

#include "editor/view.h"
#include "shell/application.h"

#include <QScreen>

TFormMain::TFormMain(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("FormMain"));
    resize(320, 240);
    // Shown once by the program body and hidden again at once: it must never reach the screen.
    setAttribute(Qt::WA_DontShowOnScreen);
    Application::RegisterForm(this);
    FormCreate();
}

void TFormMain::FormCreate() {
    auto* view = new TFormView(this);
    // Centred over this form, which would be centred on its screen: the middle of the screen.
    view->adjustSize();
    view->move(screen()->availableGeometry().center() - view->rect().center());
    view->show();
    hide();
}

void TFormMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TFormMain::FormShow() {
    hide();
}

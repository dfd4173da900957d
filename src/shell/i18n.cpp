#include "shell/i18n.h"

#include "shell/application.h"

#include <QDebug>

#include <exception>

std::string CurLang;

TFormi18n::TFormi18n(QWidget* owner) : QWidget(owner, Qt::Window) { Application::RegisterForm(this); }

void TFormi18n::LanguageSet(const std::string&) {}

void TFormi18n::LanguageSequence() {}

void TFormi18n::RunCreateHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
}

/*
 * Turns a QLocale into a language code, and applies a code's language to Qt's default locale and
 * to the application's layout direction.
 */
#include "platform/localesettings.h"

#include "platform/langtable.h"

#include <QGuiApplication>

std::string LocaleCodeGet(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return "en_US";
    const QString language =
        locale.language() == QLocale::AnyLanguage ? QString() : QLocale::languageToCode(locale.language());
    const QString country = locale.territory() == QLocale::AnyTerritory
                                ? QString()
                                : QLocale::territoryToCode(locale.territory());
    // The '_' is always present: a locale with no known territory gives "de_", and one with both
    // parts unknown gives "_".
    return (language + u'_' + country).toStdString();
}

void FormatSettingsSet(std::string_view code) {
    const LCID lcid = GetLCIDFromLangCode(code);
    // The code passes through its LCID to one fixed locale per language, so "de_AT" sets de_DE.
    QLocale::setDefault(QLocale(QString::fromStdString(LocaleNameFromLCID(lcid))));
}

bool BiDiModeSet(std::string_view code) {
    const Qt::LayoutDirection direction = IsRTLLang(code) ? Qt::RightToLeft : Qt::LeftToRight;
    if (QGuiApplication::layoutDirection() == direction)
        return false;
    QGuiApplication::setLayoutDirection(direction);
    return true;
}

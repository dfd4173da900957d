// The system's language code and the process-wide settings that follow the language: Qt's default locale
// (number and date formats) and the application's reading direction.
#pragma once

#include <QLocale>

#include <string>
#include <string_view>

// The language code of a locale: ISO 639 language, "_", ISO 3166 country ("zh_CN"); an unknown part is
// left empty. The C (POSIX) locale counts as "en_US".
std::string LocaleCodeGet(const QLocale& locale = QLocale::system());

// Makes the locale of the code's language Qt's default locale. Throws std::runtime_error for a code that the
// language table does not support; the default locale then stays as it was.
void FormatSettingsSet(std::string_view code);

// Sets the application's reading direction from the code's language. Qt notifies the windows only when
// the direction changes; returns whether it did.
bool BiDiModeSet(std::string_view code);

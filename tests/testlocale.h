// The locale that every test binary runs under, pinned before its application object exists. Qt reads the
// system locale from LC_ALL, LC_MESSAGES, LANG and LANGUAGE as the application starts, and the program
// takes its language, its catalogue and its reading direction from it; so a binary run from an IDE or a
// shell under a desktop's locale (Arabic, Hebrew, Korean, or English with a LANGUAGE list) gives the result
// that ctest gives. Each test class calls it from its static initMain(), which QTEST_MAIN runs first.
#pragma once

#include <QByteArray>

inline void TestLocalePin(const char* locale = "C.UTF-8") {
    qputenv("LC_ALL", locale);
    qputenv("LANG", locale);
    qunsetenv("LC_MESSAGES");
    // Its first entry would win over LC_ALL for Qt's system locale.
    qunsetenv("LANGUAGE");
}

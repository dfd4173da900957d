// What every test binary relies on of its surroundings. Qt reads the system locale from LC_ALL,
// LC_MESSAGES, LANG and LANGUAGE as the application starts, and the program takes its language, its
// catalogue and its reading direction from it; so the locale is pinned before the application object
// exists, and a binary run from an IDE or a shell under a desktop's locale (Arabic, Hebrew, Korean, or
// English with a LANGUAGE list) gives the result that ctest gives. testenvironment.cpp, which the CMake
// function that adds a test links into every test binary, pins it before main and before the static
// objects of the test's own files, since Qt keeps the system locale that it reads first; a binary that
// needs another locale pins that one first thing in its own main, before anything reads the locale.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>

inline void TestLocalePin(const char* locale = "C.UTF-8") {
    qputenv("LC_ALL", locale);
    qputenv("LANG", locale);
    qunsetenv("LC_MESSAGES");
    // Its first entry would win over LC_ALL for Qt's system locale.
    qunsetenv("LANGUAGE");
}

// A temporary folder that is there: without it a test would read or write elsewhere, so a folder that
// cannot be made stops the binary with the reason.
struct TestTemporaryDir : QTemporaryDir {
    TestTemporaryDir() {
        if (!isValid())
            qFatal("no temporary folder: %s", qPrintable(errorString()));
    }
};

// The application's name, as the program shows it (the error report's caption) and uses it (the settings
// folder, the catalogues' file name): the program file's name without its folder and its last extension.
// Qt's applicationName() is the name the program was started by, extension included ("segrix.bin").
#pragma once

#include <QString>

QString ApplicationName(const QString& programFile);
// The running program's.
QString ApplicationName();

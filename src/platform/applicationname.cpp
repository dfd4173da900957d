/*
 * Takes the program's file path and drops its folder and last extension, so "segrix.bin" gives
 * "segrix".
 */
#include "platform/applicationname.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ApplicationName(const QString& programFile) {
    return QFileInfo(programFile).completeBaseName();
}

QString ApplicationName() {
    return ApplicationName(QCoreApplication::applicationFilePath());
}

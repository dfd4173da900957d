#include "platform/inifileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

constexpr qint64 kSettingsFileSizeMax = 16 * 1024 * 1024;

[[noreturn]] void Fail(const QString& message) {
    throw SettingsFileError(message.toStdString());
}

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

IniDocument IniFileLoad(const QString& fileName) {
    if (!QFileInfo::exists(fileName))
        return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("Could not read %1: %2").arg(Quoted(fileName), file.errorString()));
    // A settings file is a few hundred bytes; a huge file picked by mistake must not take the memory, so
    // at most one byte more than the limit is read.
    const QByteArray bytes = file.read(kSettingsFileSizeMax + 1);
    if (bytes.size() > kSettingsFileSizeMax)
        Fail(QStringLiteral("Could not read %1: the file is larger than %2 MiB")
                 .arg(Quoted(fileName))
                 .arg(kSettingsFileSizeMax / (1024 * 1024)));
    if (file.error() != QFileDevice::NoError)
        Fail(QStringLiteral("Could not read %1: %2").arg(Quoted(fileName), file.errorString()));
    return IniDocument::Parse(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void IniFileStore(const QString& fileName, const IniDocument& document) {
    QString directory = QFileInfo(fileName).path();
    if (!QFileInfo(directory).isDir() && !QDir().mkpath(directory)) {
        if (!directory.endsWith(QLatin1Char('/')))
            directory += QLatin1Char('/');
        Fail(QStringLiteral("Could not create directory %1").arg(Quoted(directory)));
    }
    const std::string text = document.Text();
    QSaveFile file(fileName);
    const auto size = static_cast<qint64>(text.size());
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), size) != size)
        Fail(QStringLiteral("Could not write %1: %2").arg(Quoted(fileName), file.errorString()));
    errno = 0;
    if (!file.commit()) {
        // When the new file cannot take the old one's place, QSaveFile reports "Unknown error"; the
        // system's reason says more.
        const int reason = errno;
        Fail(QStringLiteral("Could not write %1: %2")
                 .arg(Quoted(fileName), file.error() == QFileDevice::RenameError && reason != 0
                                            ? qt_error_string(reason)
                                            : file.errorString()));
    }
}

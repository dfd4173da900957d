#include "platform/inifileio.h"

#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>
#include <QtEndian>

#include <cerrno>
#include <optional>

#include <unistd.h>

namespace {

constexpr qint64 kSettingsFileSizeMax = 16 * 1024 * 1024;

[[noreturn]] void Fail(const QString& message) {
    throw SettingsFileError(message.toStdString());
}

QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

[[noreturn]] void FailWrite(const QString& fileName, const QString& reason) {
    Fail(QStringLiteral("Could not write %1: %2").arg(Quoted(fileName), reason));
}

// A UTF-32 or UTF-16 file is known by its byte-order mark; everything else is read as UTF-8 or plain bytes.
// The UTF-32LE mark begins with the UTF-16LE one, so the UTF-32 marks are tried first.
IniEncoding EncodingOf(const QByteArray& bytes) {
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)))
        return IniEncoding::Utf32LE;
    if (bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return IniEncoding::Utf32BE;
    if (bytes.startsWith("\xFF\xFE"))
        return IniEncoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return IniEncoding::Utf16BE;
    return IniEncoding::Utf8;
}

QStringConverter::Encoding ConverterForm(IniEncoding encoding) {
    switch (encoding) {
    case IniEncoding::Utf16LE:
        return QStringConverter::Utf16LE;
    case IniEncoding::Utf16BE:
        return QStringConverter::Utf16BE;
    case IniEncoding::Utf32LE:
        return QStringConverter::Utf32LE;
    case IniEncoding::Utf32BE:
        return QStringConverter::Utf32BE;
    case IniEncoding::Utf8:
        break;
    }
    return QStringConverter::Utf8;
}

// Bytes a code unit of the encoding takes, which is also the length of its byte-order mark.
qsizetype UnitSize(IniEncoding encoding) {
    return encoding == IniEncoding::Utf32LE || encoding == IniEncoding::Utf32BE ? 4 : 2;
}

QString EncodingName(IniEncoding encoding) {
    return UnitSize(encoding) == 4 ? QStringLiteral("UTF-32") : QStringLiteral("UTF-16");
}

// Whether every unit of UTF-32 text is a character's code point. Qt's decoder checks none: it joins a
// high and a low surrogate into one character, and turns a value beyond U+10FFFF into a surrogate pair
// that can be a valid one, so that a rewrite would hold other characters than the file.
bool CodePointsOnly(QByteArrayView body, IniEncoding encoding) {
    for (qsizetype at = 0; at + 4 <= body.size(); at += 4) {
        const void* const unit = body.data() + at;
        const char32_t value = encoding == IniEncoding::Utf32LE ? qFromLittleEndian<quint32>(unit)
                                                                : qFromBigEndian<quint32>(unit);
        if (value > QChar::LastValidCodePoint || QChar::isSurrogate(value))
            return false;
    }
    return true;
}

// The text after the byte-order mark, or nothing when it is not whole text of its encoding (bytes left
// over at the end, a surrogate without its partner, in UTF-32 any surrogate or a value beyond U+10FFFF).
// A further U+FEFF is text and stays.
std::optional<QString> Decoded(const QByteArray& bytes, IniEncoding encoding) {
    const QByteArray body = bytes.sliced(UnitSize(encoding));
    QStringDecoder decoder(ConverterForm(encoding), QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(body);
    if (body.size() % UnitSize(encoding) != 0 || decoder.hasError() || !QStringView(text).isValidUtf16() ||
        (UnitSize(encoding) == 4 && !CodePointsOnly(body, encoding)))
        return std::nullopt;
    return text;
}

} // namespace

std::optional<IniFileText> IniFileDecode(const QByteArray& bytes) {
    const IniEncoding encoding = EncodingOf(bytes);
    if (encoding == IniEncoding::Utf8)
        return IniFileText{bytes.toStdString(), encoding};
    const std::optional<QString> text = Decoded(bytes, encoding);
    if (!text)
        return std::nullopt;
    return IniFileText{text->toStdString(), encoding};
}

QByteArray IniFileEncode(std::string_view text, IniEncoding encoding) {
    const QByteArrayView utf8(text.data(), static_cast<qsizetype>(text.size()));
    if (encoding == IniEncoding::Utf8)
        return utf8.toByteArray();
    // The encoder writes the file's mark; a U+FEFF at the start of the text is a character of the file,
    // which QString::fromUtf8 would drop as a UTF-8 mark.
    QStringDecoder fromUtf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QStringEncoder encoder(ConverterForm(encoding), QStringConverter::Flag::WriteBom);
    return encoder.encode(fromUtf8.decode(utf8));
}

IniDocument IniFileLoad(const QString& fileName) {
    QString error;
    const FileType type = FileTypeOf(fileName, &error);
    if (type == FileType::Missing)
        return {};
    int fd = -1;
    if (type == FileType::Other || (fd = RegularFileOpenForReading(fileName, &error)) < 0)
        Fail(QStringLiteral("Could not read %1: %2").arg(Quoted(fileName), error));
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Fail(QStringLiteral("Could not read %1: %2").arg(Quoted(fileName), file.errorString()));
    }
    // A settings file is a few hundred bytes; a huge file picked by mistake must not take the memory, so
    // at most one byte more than the limit is read.
    const QByteArray bytes = file.read(kSettingsFileSizeMax + 1);
    if (bytes.size() > kSettingsFileSizeMax)
        Fail(QStringLiteral("Could not read %1: the file is larger than %2 MiB")
                 .arg(Quoted(fileName))
                 .arg(kSettingsFileSizeMax / (1024 * 1024)));
    if (file.error() != QFileDevice::NoError)
        Fail(QStringLiteral("Could not read %1: %2").arg(Quoted(fileName), file.errorString()));
    // Refused rather than guessed at: a save would otherwise write back a damaged file.
    const std::optional<IniFileText> text = IniFileDecode(bytes);
    if (!text)
        Fail(QStringLiteral("Could not read %1: the file is not valid %2")
                 .arg(Quoted(fileName), EncodingName(EncodingOf(bytes))));
    IniDocument document = IniDocument::Parse(text->Text);
    document.SetEncoding(text->Encoding);
    return document;
}

void IniFileStore(const QString& fileName, const IniDocument& document) {
    QString directory = QFileInfo(fileName).path();
    if (!QFileInfo(directory).isDir() && !QDir().mkpath(directory)) {
        if (!directory.endsWith(QLatin1Char('/')))
            directory += QLatin1Char('/');
        Fail(QStringLiteral("Could not create directory %1").arg(Quoted(directory)));
    }
    QString error;
    const FileType type = FileTypeOf(fileName, &error);
    if (type == FileType::Other)
        FailWrite(fileName, error); // the replacement would put a file in the place of a pipe or device
    const QByteArray bytes = IniFileEncode(document.Text(), document.Encoding());
    QSaveFile file(fileName);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int reason = errno;
        // A folder that refuses new files (shared, or prepared by an administrator) has no room for the
        // replacement; a file that is itself writable is then written in place rather than not at all.
        // QSaveFile's own fallback would cut the file before knowing that the new text fits.
        if (type == FileType::Regular && file.error() == QFileDevice::OpenError && reason == EACCES) {
            error = RegularFileWriteInPlace(fileName, bytes);
            if (!error.isEmpty())
                FailWrite(fileName, error);
            return;
        }
        FailWrite(fileName, file.errorString());
    }
    // Written and synced through the descriptor: QSaveFile buffers what it is given, and its commit checks
    // neither the flush of the buffer nor the sync, and a short write has no reason in its message. After
    // the sync, closing has nothing left to report. On a failure the destructor removes the temporary file.
    error = DescriptorWriteAndSync(file.handle(), bytes);
    if (!error.isEmpty())
        FailWrite(fileName, error);
    errno = 0;
    if (!file.commit()) {
        // When the new file cannot take the old one's place, QSaveFile reports "Unknown error"; the
        // system's reason says more.
        const int reason = errno;
        FailWrite(fileName, file.error() == QFileDevice::RenameError && reason != 0 ? qt_error_string(reason)
                                                                                    : file.errorString());
    }
}

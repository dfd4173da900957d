// Settings files on disk: a whole-file read, and an atomic replace through QSaveFile so that a failed
// write never destroys the file that was there (where the folder takes no new file, a writable file is
// written in place, its new length made sure of first). Only regular files are read or written (see
// regularfile.h). UTF-16 and UTF-32 files are decoded here and written back in their own encoding. The
// format itself is inifile.h's.
#pragma once

#include "platform/inifile.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A settings file that cannot be read or written; the message names the file and the reason.
class SettingsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A missing file reads as an empty document and creates nothing; one that exists but cannot be read, is
// not a regular file, is larger than 16 MiB or is UTF-16 or UTF-32 that does not decode, throws.
IniDocument IniFileLoad(const QString& fileName);

// A settings file's bytes as the UTF-8 text that IniDocument::Parse takes, and the encoding they are in:
// UTF-16 and UTF-32, known by their byte-order mark, are decoded without it; anything else is passed on as
// it is. nullopt when a UTF-16 or UTF-32 file does not decode. IniFileLoad reads files through this.
struct IniFileText {
    std::string Text;
    IniEncoding Encoding = IniEncoding::Utf8;
};
std::optional<IniFileText> IniFileDecode(const QByteArray& bytes);

// The reverse: UTF-8 text, as IniDocument::Text() gives it, as the bytes of a file in `encoding`, with the
// byte-order mark of UTF-16 and UTF-32. IniFileStore writes files through this.
QByteArray IniFileEncode(std::string_view text, IniEncoding encoding);

// Creates the file's directory with its missing parents, then replaces the file whole, in the document's
// encoding. Any failure throws and leaves the file as it was.
void IniFileStore(const QString& fileName, const IniDocument& document);

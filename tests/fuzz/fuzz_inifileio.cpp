// Runs the settings file decoding on arbitrary bytes. Beyond not crashing: a UTF-16 or UTF-32 file that is
// accepted is given back byte for byte when its text is encoded again, and the document read from it and
// written back unchanged keeps every U+FEFF of the file.
#include "platform/inifileio.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// U+FEFF in UTF-8; its bytes never stand inside another character, so every match is one.
size_t FeffCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = text.find("\xEF\xBB\xBF"); at != std::string_view::npos;
         at = text.find("\xEF\xBB\xBF", at + 3))
        ++count;
    return count;
}

// The encoding of the file when it is accepted.
std::optional<IniEncoding> Check(const QByteArray& bytes) {
    const std::optional<IniFileText> file = IniFileDecode(bytes);
    if (!file || file->Encoding == IniEncoding::Utf8)
        return std::nullopt;
    if (IniFileEncode(file->Text, file->Encoding) != bytes)
        std::abort();
    const std::optional<IniFileText> rewritten =
        IniFileDecode(IniFileEncode(IniDocument::Parse(file->Text).Text(), file->Encoding));
    if (!rewritten || rewritten->Encoding != file->Encoding ||
        FeffCount(rewritten->Text) != FeffCount(file->Text))
        std::abort();
    return file->Encoding;
}

// A UTF-16 file's code units, mark included, each widened to a UTF-32 unit of the same byte order, as a
// program that converts unit by unit writes them: surrogates then stand in UTF-32, which blind changes of
// UTF-32 bytes hardly ever bring about.
QByteArray Widened(const QByteArray& utf16) {
    const bool little = utf16.startsWith("\xFF\xFE");
    QByteArray utf32;
    for (qsizetype at = 0; at + 2 <= utf16.size(); at += 2) {
        const QByteArray unit = utf16.sliced(at, 2);
        utf32 += little ? unit + QByteArray(2, '\0') : QByteArray(2, '\0') + unit;
    }
    return utf32;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<IniEncoding> encoding = Check(bytes);
    if (encoding == IniEncoding::Utf16LE || encoding == IniEncoding::Utf16BE)
        Check(Widened(bytes));
    return 0;
}

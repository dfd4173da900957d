// Runs the settings file reader and writer on arbitrary bytes. Beyond not crashing: a rewritten file
// reads back as itself, and a value written into it reads back unchanged, its line breaks turned to blanks,
// wherever the format can hold the names and the value (see Holds).
#include "platform/inifile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Whether an entry written under these names with this value (line breaks already blanks) reads back as
// it was written. A section name holds anything but a line break: "[" name "]" is always a header. A line
// break in a section name or key also makes it differ from the name it is then written as, which may
// already stand in the file. A key ends at its first "=", loses the blanks at its ends, turns its line into
// a comment when it starts with ";" and into a section header when it starts with "[" and the line ends
// with "]". A value loses the blanks (and control characters) at its ends, and one pair of enclosing
// quotes when it is read.
bool Holds(std::string_view section, std::string_view key, std::string_view value) {
    if (HasLineBreak(section) || HasLineBreak(key))
        return false;
    if (key.find('=') != std::string_view::npos || IniTrim(key) != key || key.starts_with(';') ||
        (key.starts_with('[') && value.ends_with(']')))
        return false;
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return IniTrim(value) == value && !quoted;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    IniDocument document = IniDocument::Parse(bytes);
    (void)document.Read("Params", "CheckBox_Labels_Checked");
    document.Write("Params", "Edit_A1_Text", "12");
    const std::string text = document.Text();
    const IniDocument again = IniDocument::Parse(text);
    if (again.Text() != text || again.Read("params", "EDIT_A1_TEXT") != std::string("12"))
        std::abort();

    // Section, key and value taken from the input itself, split at the first two NUL bytes.
    const size_t first = bytes.find('\0');
    const size_t second = first == std::string_view::npos ? first : bytes.find('\0', first + 1);
    if (second != std::string_view::npos) {
        const std::string_view section = bytes.substr(0, first);
        const std::string_view key = bytes.substr(first + 1, second - first - 1);
        const std::string_view value = bytes.substr(second + 1);
        document.Write(section, key, value);
        std::string expected(value);
        std::replace_if(
            expected.begin(), expected.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        const auto read = IniDocument::Parse(document.Text()).Read(section, key);
        if (Holds(section, key, expected) && read != expected)
            std::abort();
    }
    return 0;
}

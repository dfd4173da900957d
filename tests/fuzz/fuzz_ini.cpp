// Runs the settings file reader and writer on arbitrary bytes. Beyond not crashing: a rewritten file
// reads back as itself, and a value written into it reads back unchanged.
#include "platform/inifile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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
        document.Write(bytes.substr(0, first), bytes.substr(first + 1, second - first - 1),
                       bytes.substr(second + 1));
        (void)IniDocument::Parse(document.Text()).Read(bytes.substr(0, first), bytes.substr(first + 1));
    }
    return 0;
}

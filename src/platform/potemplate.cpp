#include "platform/potemplate.h"

namespace {

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                const unsigned char byte = static_cast<unsigned char>(c);
                out += {'\\', char('0' + (byte >> 6)), char('0' + ((byte >> 3) & 7)), char('0' + (byte & 7))};
            } else {
                out += c;
            }
        }
    }
    return out;
}

// A keyword and its string; a text with line ends is split after each, as gettext's tools do.
std::string field(std::string_view keyword, std::string_view text) {
    std::string out(keyword);
    if (text.find('\n') == std::string_view::npos || text.find('\n') == text.size() - 1)
        return out.append(" \"").append(escaped(text)).append("\"\n");
    out += " \"\"\n";
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = end == std::string_view::npos ? text : text.substr(0, end + 1);
        out.append("\"").append(escaped(line)).append("\"\n");
        text.remove_prefix(line.size());
    }
    return out;
}

} // namespace

std::string PoTemplateWrite(std::span<TranslatableText* const> texts, std::string_view projectVersion) {
    std::string out = "# Template of the texts of Segrix. Generated from the table of translatable texts by\n"
                      "# the build target \"pot\"; do not edit. A translation goes beside the program as\n"
                      "# locale/<language>/segrix.po, for example locale/de/segrix.po.\n"
                      "#, fuzzy\n"
                      "msgid \"\"\n"
                      "msgstr \"\"\n"
                      "\"Project-Id-Version: segrix " +
                      escaped(projectVersion) +
                      "\\n\"\n"
                      "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
                      "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
                      "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
                      "\"Language: \\n\"\n"
                      "\"MIME-Version: 1.0\\n\"\n"
                      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                      "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    for (const TranslatableText* text : texts) {
        out += "\n#: " + text->identifier() + "\n";
        out += field("msgctxt", text->identifier());
        out += field("msgid", text->defaultText());
        out += "msgstr \"\"\n";
    }
    return out;
}

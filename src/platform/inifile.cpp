/*
 * Parses a settings file into a preamble and sections whose lines are entries or raw text, and
 * writes it out again. Read and Write find the section through findSection and compare names with
 * IniSameName. Text walks byteOrderMark_, preamble_ and sections_ in the order that Parse filled
 * them, so a document that is read and written again keeps its lines where they stood.
 */
#include "platform/inifile.h"

#include "platform/ascii.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// Code 32 is the blank. Casting to unsigned char keeps bytes of 128 and above, which can be
// negative as char, from counting as trimmed.
bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Each CR or LF becomes one blank, so "a\r\nb" becomes "a  b", with two blanks.
std::string SingleLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

} // namespace

std::string_view IniTrim(std::string_view text) {
    while (!text.empty() && IsTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsTrimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IniSameName(std::string_view a, std::string_view b) {
    // The four-iterator std::equal also compares the lengths, so "Key" and "Keys" differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

IniDocument IniDocument::Parse(std::string_view bytes) {
    IniDocument doc;
    if (bytes.starts_with(kByteOrderMark)) {
        doc.byteOrderMark_ = true;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    while (!bytes.empty()) {
        // A line runs to the first CR or LF, or to the end of the input. For "a\r\nb", end is 1
        // and next becomes 3, so "b" starts the next round. "\n\r" counts as two breaks, and the
        // empty line between them is dropped.
        const size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::string_view line = IniTrim(bytes.substr(0, end));
        size_t next = end;
        if (next < bytes.size())
            next += bytes.compare(next, 2, kLineEnd) == 0 ? 2 : 1;
        bytes.remove_prefix(next);

        if (line.empty())
            continue;
        // A trimmed line wrapped in brackets opens a section whatever it holds between them, so
        // "[a=b]" is a header named "a=b".
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            doc.sections_.push_back({std::string(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        if (doc.sections_.empty()) {
            // Before the first header nothing is a setting, whatever it looks like.
            doc.preamble_.emplace_back(line);
            continue;
        }
        Line parsed;
        const size_t equals = line.find('=');
        // A line starting with ';' stays a comment even when it holds '='. The key ends at the
        // first '=', so "a=b=c" gives key "a" and value "b=c".
        if (line.front() != ';' && equals != std::string_view::npos) {
            parsed.IsEntry = true;
            parsed.Key = IniTrim(line.substr(0, equals));
            parsed.Value = IniTrim(line.substr(equals + 1));
        } else {
            parsed.Raw = line;
        }
        doc.sections_.back().Lines.push_back(std::move(parsed));
    }
    return doc;
}

size_t IniDocument::findSection(std::string_view name) const {
    const auto found = std::find_if(sections_.begin(), sections_.end(), [name](const Section& section) {
        return IniSameName(section.Name, name);
    });
    return static_cast<size_t>(found - sections_.begin());
}

std::optional<std::string> IniDocument::Read(std::string_view section, std::string_view key) const {
    const size_t index = findSection(section);
    if (index == sections_.size())
        return std::nullopt;
    for (const Line& line : sections_[index].Lines) {
        if (!line.IsEntry || !IniSameName(line.Key, key))
            continue;
        std::string_view value = line.Value;
        // Only the same mark at both ends is removed: "x" gives x, while 'x" and a lone " stay as
        // written.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return std::nullopt;
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
    const size_t index = findSection(section);
    // For a missing section, index equals the old sections_.size(), which is the index of the
    // section pushed here, so lines refers to it below.
    if (index == sections_.size())
        sections_.push_back({SingleLine(section), {}});
    std::vector<Line>& lines = sections_[index].Lines;
    for (Line& line : lines) {
        if (line.IsEntry && IniSameName(line.Key, key)) {
            line.Value = SingleLine(value);
            return;
        }
    }
    lines.push_back({true, SingleLine(key), SingleLine(value), {}});
}

std::string IniDocument::Text() const {
    std::string text;
    if (byteOrderMark_)
        text += kByteOrderMark;
    else if (!preamble_.empty() && preamble_.front().starts_with(kByteOrderMark))
        text += kLineEnd; // a stray line that begins like a byte-order mark must not become one
    auto addLine = [&text](std::string_view a, std::string_view b = {}, std::string_view c = {}) {
        text.append(a).append(b).append(c).append(kLineEnd);
    };
    for (const std::string& line : preamble_)
        addLine(line);
    // Empty lines stand only between two sections, never after the lines before the first header.
    bool first = true;
    for (const Section& section : sections_) {
        if (!first)
            text += kLineEnd;
        first = false;
        addLine("[", section.Name, "]");
        for (const Line& line : section.Lines) {
            if (line.IsEntry)
                addLine(line.Key, "=", line.Value);
            else
                addLine(line.Raw);
        }
    }
    return text;
}

// The settings file format as text: reading an INI document from its bytes, looking up and replacing
// values, and writing it back whole. No file access and no Qt here: inifileio.h reads and writes the file,
// propstorage.h maps the values onto the window's controls.
//
// What a rewrite keeps: every section and entry that was read, in its order; comment lines (";") where
// they stood; lines that are neither a section header, an entry nor a comment, and lines before the first
// section header, also where they stood, so nothing of a user's file is lost. Empty lines are not kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Removes the characters with codes 0 to 32 at both ends (bytes of multi-byte UTF-8 are all above 127).
std::string_view IniTrim(std::string_view text);

// Equality of section names and keys: the letters A to Z match their lower-case forms, nothing else is
// folded.
bool IniSameName(std::string_view a, std::string_view b);

class IniDocument {
public:
    // Reads a document from the file's bytes. A leading UTF-8 byte-order mark is remembered and written
    // again by Text(). Lines end at LF, CR LF or a lone CR. Any input is accepted.
    static IniDocument Parse(std::string_view bytes);

    // The value of the first entry with `key` in the first section named `section`, with one pair of
    // enclosing quotation marks (" or ') removed from a value of two characters or more; nullopt when the
    // section or the key is missing.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;

    // Replaces the value of the first entry with `key` in place, else appends the entry to the section,
    // else appends the section at the end. Line breaks in the key or value become blanks: a value can
    // never add lines of its own to the file.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    // The whole document as file bytes: lines end with CR LF, one empty line between sections.
    std::string Text() const;

    bool HasByteOrderMark() const { return byteOrderMark_; }

private:
    struct Line {
        bool IsEntry = false;
        std::string Key;   // entries only
        std::string Value; // entries only, as written in the file (quotes included)
        std::string Raw;   // other lines: the trimmed line as read
    };
    struct Section {
        std::string Name;
        std::vector<Line> Lines;
    };

    // Index of the first section named `name`; sections_.size() when there is none.
    size_t findSection(std::string_view name) const;

    bool byteOrderMark_ = false;
    std::vector<std::string> preamble_; // lines before the first section header
    std::vector<Section> sections_;
};

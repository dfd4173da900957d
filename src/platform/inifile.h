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

// How a settings file's text is stored. Plain UTF-8 (or any bytes) is parsed as it is; a UTF-16 or UTF-32
// file, recognised by its byte-order mark, is decoded to UTF-8 by inifileio.h before it is parsed and encoded
// back when it is written, so that a rewrite keeps the form in which the file was read.
enum class IniEncoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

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

    // The encoding of the file that the document was read from; Text() is UTF-8 whatever it is.
    IniEncoding Encoding() const { return encoding_; }
    void SetEncoding(IniEncoding encoding) { encoding_ = encoding; }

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
    IniEncoding encoding_ = IniEncoding::Utf8;
    std::vector<std::string> preamble_; // lines before the first section header
    std::vector<Section> sections_;
};

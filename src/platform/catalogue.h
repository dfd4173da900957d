// Translation catalogues in GNU gettext's formats: the PO text format and the compiled MO format, read into
// one Catalogue, and the lookup that gives each translatable text its value. Plain C++, no Qt.
//
// Catalogues come from outside the program, so every reader is defensive: a malformed file (broken
// quoting, invalid UTF-8, a truncated MO, offsets past its end, absurd counts) is rejected as a whole, and
// nothing is allocated before its size has been checked against the size of the file.
#pragma once

#include "platform/translatabletext.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class CatalogueFormat { Po, Mo };

struct CatalogueEntry {
    std::string context;                 // msgctxt; empty when the entry has none
    std::vector<std::string> references; // the words of "#:" comments (PO only)
    std::string original;                // msgid
    std::string translation;             // msgstr, or msgstr[0] of an entry with plural forms
    bool fuzzy = false;
    bool badFormat = false;
};

// Files larger than this are not read, and catalogues with more entries (or more "#:" references) are
// rejected: the program has 65 texts, so only a broken or hostile file comes near either limit.
inline constexpr std::size_t catalogueFileSizeMax = 16 * 1024 * 1024;
inline constexpr std::size_t catalogueEntriesMax = 100000;

class Catalogue {
public:
    Catalogue() = default; // no entries: every text keeps its default
    Catalogue(CatalogueFormat format, std::vector<CatalogueEntry> entries);

    CatalogueFormat format() const { return format_; }
    const std::vector<CatalogueEntry>& entries() const { return entries_; }

    // The translation of the text with this identifier ("globalstr.strabout") and default text, or nothing
    // when the text keeps its default. A PO entry is found by identifier (context or "#:" reference, A to Z
    // ignoring case), else by default text; an MO entry by default text only. The first matching entry
    // counts; it gives no translation when it is fuzzy, "badformat" or translated by an empty text.
    std::optional<std::string> Translate(std::string_view identifier, std::string_view defaultText) const;

private:
    const CatalogueEntry* find(std::string_view identifier, std::string_view defaultText) const;

    CatalogueFormat format_ = CatalogueFormat::Po;
    std::vector<CatalogueEntry> entries_;
    std::map<std::string, std::size_t, std::less<>> byIdentifier_; // keys lower-cased
    std::map<std::string, std::size_t, std::less<>> byOriginal_;
};

// The catalogue in `text`, or nothing when it is malformed.
std::optional<Catalogue> PoParse(std::string_view text);
std::optional<Catalogue> MoParse(std::string_view bytes);

// The catalogue in a file; nothing when it cannot be read, is larger than catalogueFileSizeMax or is
// malformed.
std::optional<Catalogue> CatalogueRead(const std::filesystem::path& path, CatalogueFormat format);

// Gives every text its default and then the catalogue's translation where it has a usable one.
void CatalogueApply(const Catalogue& catalogue, std::span<TranslatableText* const> texts);

#include "platform/catalogue.h"

#include "platform/ascii.h"

#include <fstream>

namespace {

// try_emplace keeps the first entry for a key. An empty key names nothing: the header entry, which has
// neither an identifier nor a msgid, so gets no key at all, while an entry with an identifier and an
// empty msgid is still found by its identifier.
void indexAdd(std::map<std::string, std::size_t, std::less<>>& index, std::string key, std::size_t row) {
    if (!key.empty())
        index.try_emplace(std::move(key), row);
}

} // namespace

Catalogue::Catalogue(CatalogueFormat format, std::vector<CatalogueEntry> entries)
    : format_(format), entries_(std::move(entries)) {
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        const CatalogueEntry& entry = entries_[row];
        if (format_ == CatalogueFormat::Po) {
            indexAdd(byIdentifier_, AsciiLower(entry.context), row);
            for (const std::string& reference : entry.references)
                indexAdd(byIdentifier_, AsciiLower(reference), row);
        }
        indexAdd(byOriginal_, entry.original, row);
    }
}

const CatalogueEntry* Catalogue::find(std::string_view identifier, std::string_view defaultText) const {
    if (format_ == CatalogueFormat::Po)
        if (const auto it = byIdentifier_.find(AsciiLower(identifier)); it != byIdentifier_.end())
            return &entries_[it->second];
    if (const auto it = byOriginal_.find(defaultText); it != byOriginal_.end())
        return &entries_[it->second];
    return nullptr;
}

std::optional<std::string> Catalogue::Translate(std::string_view identifier,
                                                std::string_view defaultText) const {
    const CatalogueEntry* entry = find(identifier, defaultText);
    if (!entry || entry->fuzzy || entry->badFormat || entry->translation.empty())
        return std::nullopt;
    return entry->translation;
}

std::optional<Catalogue> CatalogueRead(const std::filesystem::path& path, CatalogueFormat format) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Read in bounded steps rather than trusting the size the file system reports: the file may grow.
    std::string bytes;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, std::size_t(in.gcount()));
        if (bytes.size() > catalogueFileSizeMax)
            return std::nullopt;
    }
    if (in.bad())
        return std::nullopt;
    return format == CatalogueFormat::Po ? PoParse(bytes) : MoParse(bytes);
}

void CatalogueApply(const Catalogue& catalogue, std::span<TranslatableText* const> texts) {
    for (TranslatableText* text : texts) {
        if (auto translation = catalogue.Translate(text->identifier(), text->defaultText()))
            text->set(std::move(*translation));
        else
            text->reset();
    }
}

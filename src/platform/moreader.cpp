// The MO reader: GNU gettext's compiled format. A header of 32-bit words in the file's byte order (told by
// the magic number), then two tables of (length, offset) pairs for the originals and the translations.
// Every count and offset is checked against the file's size before it is used; the hash table is not
// needed and not read. An original "context\x04msgid" is split at the first \x04; plural forms are
// separated by NUL bytes, and the first form counts.
#include "platform/catalogue.h"
#include "platform/utf8.h"

#include <cstdint>

namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::size_t headerSize = 28; // magic, revision, count, two table offsets, hash size and offset

class MoBytes {
public:
    MoBytes(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    // The caller has checked that offset + 4 <= size.
    std::uint32_t word(std::uint64_t offset) const {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + offset);
        const std::uint32_t little = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                     std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
        return swapped_ ? __builtin_bswap32(little) : little;
    }

    // The string of table row `row` at `tableOffset`; nothing when it lies outside the file.
    std::optional<std::string_view> string(std::uint64_t tableOffset, std::uint64_t row) const {
        const std::uint64_t length = word(tableOffset + row * 8);
        const std::uint64_t offset = word(tableOffset + row * 8 + 4);
        if (offset > bytes_.size() || length > bytes_.size() - offset)
            return std::nullopt;
        return bytes_.substr(offset, length);
    }

private:
    std::string_view bytes_;
    bool swapped_;
};

std::string_view beforeNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

} // namespace

std::optional<Catalogue> MoParse(std::string_view bytes) {
    if (bytes.size() < headerSize)
        return std::nullopt;
    const bool swapped = MoBytes(bytes, false).word(0) != magic;
    const MoBytes mo(bytes, swapped);
    if (mo.word(0) != magic)
        return std::nullopt;
    if (mo.word(4) >> 16 > 1) // major revisions 0 and 1 share this layout
        return std::nullopt;
    const std::uint64_t count = mo.word(8);
    const std::uint64_t originals = mo.word(12);
    const std::uint64_t translations = mo.word(16);
    // Both tables must fit in the file; 64-bit arithmetic, so no product or sum wraps.
    if (count > catalogueEntriesMax || originals + count * 8 > bytes.size() ||
        translations + count * 8 > bytes.size())
        return std::nullopt;

    std::vector<CatalogueEntry> entries;
    entries.reserve(count);
    for (std::uint64_t row = 0; row < count; ++row) {
        const auto original = mo.string(originals, row);
        const auto translation = mo.string(translations, row);
        if (!original || !translation || !Utf8Valid(*original) || !Utf8Valid(*translation))
            return std::nullopt;
        CatalogueEntry entry;
        std::string_view msgid = beforeNul(*original);
        if (const auto separator = msgid.find('\x04'); separator != std::string_view::npos) {
            entry.context = msgid.substr(0, separator);
            msgid.remove_prefix(separator + 1);
        }
        entry.original = msgid;
        entry.translation = beforeNul(*translation);
        entries.push_back(std::move(entry));
    }
    return Catalogue(CatalogueFormat::Mo, std::move(entries));
}

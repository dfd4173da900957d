// The PO reader: GNU gettext's text format, as translators' tools and the toolkit write it. Entries are
// separated by blank lines or by the next entry's comments or keywords; strings continue on following lines
// that start with a quote. Obsolete ("#~") and other comments are skipped. Any malformed line rejects
// the whole file, so a half-read catalogue never translates part of the program.
#include "platform/catalogue.h"
#include "platform/utf8.h"

#include <map>
#include <utility>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (isBlank(text.front()) || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A quoted C string with its escapes, followed by nothing but blanks; nothing when it is malformed.
std::optional<std::string> quotedRead(std::string_view text) {
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            return std::nullopt; // a quote inside the string, or a second string on the line
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size())
            return std::nullopt; // the backslash escapes the closing quote
        switch (const char e = text[i]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'a':
            out += '\a';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'v':
            out += '\v';
            break;
        case '\\':
        case '"':
        case '\'':
        case '?':
            out += e;
            break;
        case 'x': {
            int value = 0, digits = 0;
            while (digits < 2 && i + 1 < text.size() && hexValue(text[i + 1]) >= 0) {
                value = value * 16 + hexValue(text[++i]);
                ++digits;
            }
            if (digits == 0)
                return std::nullopt;
            out += char(value);
            break;
        }
        default: {
            if (!isOctal(e))
                return std::nullopt;
            int value = e - '0';
            for (int digits = 1; digits < 3 && i + 1 < text.size() && isOctal(text[i + 1]); ++digits)
                value = value * 8 + (text[++i] - '0');
            if (value > 0xFF)
                return std::nullopt;
            out += char(value);
        }
        }
    }
    return out;
}

// One entry while it is read. `target` is the string that a continuation line extends.
struct PendingEntry {
    CatalogueEntry entry;
    bool hasContext = false, hasOriginal = false, hasPlural = false, hasTranslation = false;
    std::map<unsigned, std::string> pluralTranslations;
    std::string* target = nullptr;
};

class PoReader {
public:
    std::optional<Catalogue> read(std::string_view text) {
        if (!Utf8Valid(text))
            return std::nullopt;
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        while (!text.empty()) {
            const auto end = text.find('\n');
            const std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            if (!lineRead(trimmed(line)))
                return std::nullopt;
        }
        if (!entryEnd())
            return std::nullopt;
        return Catalogue(CatalogueFormat::Po, std::move(entries_));
    }

private:
    bool lineRead(std::string_view line) {
        if (line.empty())
            return entryEnd();
        if (line.front() == '#') {
            // A comment after the strings of an entry belongs to the next entry.
            if (pending_.hasTranslation && !entryEnd())
                return false;
            pending_.target = nullptr;
            if (line.starts_with("#,"))
                flagsRead(line.substr(2));
            else if (line.starts_with("#:"))
                return referencesRead(line.substr(2));
            return true;
        }
        if (line.front() == '"') {
            if (!pending_.target)
                return false;
            const auto piece = quotedRead(line);
            if (!piece)
                return false;
            *pending_.target += *piece;
            return true;
        }
        return keywordRead(line);
    }

    bool keywordRead(std::string_view line) {
        std::size_t length = 0;
        while (length < line.size() && !isBlank(line[length]) && line[length] != '"')
            ++length;
        const std::string_view keyword = line.substr(0, length);
        auto value = quotedRead(line.substr(length));
        if (!value)
            return false;
        // msgctxt or msgid after a translation starts the next entry.
        if ((keyword == "msgctxt" || keyword == "msgid") && pending_.hasTranslation && !entryEnd())
            return false;
        PendingEntry& p = pending_;
        if (keyword == "msgctxt") {
            if (p.hasContext || p.hasOriginal)
                return false;
            p.hasContext = true;
            p.entry.context = std::move(*value);
            p.target = &p.entry.context;
        } else if (keyword == "msgid") {
            if (p.hasOriginal)
                return false;
            p.hasOriginal = true;
            p.entry.original = std::move(*value);
            p.target = &p.entry.original;
        } else if (keyword == "msgid_plural") {
            if (!p.hasOriginal || p.hasPlural || p.hasTranslation)
                return false;
            p.hasPlural = true;
            pluralOriginal_ = std::move(*value);
            p.target = &pluralOriginal_;
        } else if (keyword == "msgstr") {
            if (!p.hasOriginal || p.hasPlural || p.hasTranslation)
                return false;
            p.hasTranslation = true;
            p.entry.translation = std::move(*value);
            p.target = &p.entry.translation;
        } else if (keyword.starts_with("msgstr[") && keyword.ends_with("]")) {
            const std::string_view digits = keyword.substr(7, keyword.size() - 8);
            if (!p.hasPlural || digits.empty() || digits.size() > 3 ||
                digits.find_first_not_of("0123456789") != std::string_view::npos)
                return false;
            const unsigned index = unsigned(std::stoul(std::string(digits)));
            const auto [slot, inserted] = p.pluralTranslations.try_emplace(index, std::move(*value));
            if (!inserted)
                return false;
            p.hasTranslation = true;
            p.target = &slot->second;
        } else {
            return false;
        }
        return true;
    }

    void flagsRead(std::string_view flags) {
        while (!flags.empty()) {
            const auto comma = flags.find(',');
            const std::string_view flag = trimmed(flags.substr(0, comma));
            pending_.entry.fuzzy |= flag == "fuzzy";
            pending_.entry.badFormat |= flag == "badformat";
            flags = comma == std::string_view::npos ? std::string_view() : flags.substr(comma + 1);
        }
    }

    bool referencesRead(std::string_view references) {
        while (!(references = trimmed(references)).empty()) {
            // Every reference becomes a key of the catalogue: as many as entries are allowed, no more.
            if (++referenceCount_ > catalogueEntriesMax)
                return false;
            std::size_t length = 0;
            while (length < references.size() && !isBlank(references[length]))
                ++length;
            pending_.entry.references.emplace_back(references.substr(0, length));
            references.remove_prefix(length);
        }
        return true;
    }

    // Ends the pending entry, which must have a msgid and a translation.
    bool entryEnd() {
        if (!pending_.hasContext && !pending_.hasOriginal && !pending_.hasTranslation) {
            // Comments alone (flags, references) belong to no entry.
            if (pending_.entry.fuzzy || pending_.entry.badFormat || !pending_.entry.references.empty())
                pending_ = PendingEntry();
            return true;
        }
        PendingEntry p = std::exchange(pending_, PendingEntry());
        pluralOriginal_.clear();
        if (!p.hasOriginal || !p.hasTranslation)
            return false;
        if (p.hasPlural)
            p.entry.translation = p.pluralTranslations.count(0) ? p.pluralTranslations[0] : std::string();
        // Escapes can produce bytes that the file's own check did not see.
        if (!Utf8Valid(p.entry.context) || !Utf8Valid(p.entry.original) || !Utf8Valid(p.entry.translation))
            return false;
        if (entries_.size() == catalogueEntriesMax)
            return false;
        entries_.push_back(std::move(p.entry));
        return true;
    }

    PendingEntry pending_;
    std::string pluralOriginal_;
    std::vector<CatalogueEntry> entries_;
    std::size_t referenceCount_ = 0;
};

} // namespace

std::optional<Catalogue> PoParse(std::string_view text) {
    return PoReader().read(text);
}

/*
 * Builds the ordered list of catalogue paths for a language code and returns the first one that
 * exists as a regular file. CataloguePlaces rejects an unsafe code before any path is formed, and
 * then adds every PO place ahead of every MO place, so CatalogueFind always tries PO first. The
 * list is rebuilt on each call.
 */
#include "platform/cataloguesearch.h"

#include <algorithm>

namespace {

// Region codes may be digits (es_419); no character that a path gives a meaning to.
bool isSafeCodeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Appends 17 places for one format: four folder layouts per language, three dotted names per
// language, then three language-neutral files, with the full code always before its short form.
void placesAdd(std::vector<CataloguePlace>& places, const std::filesystem::path& folder,
               std::string_view base, std::string_view code, std::string_view shortCode,
               CatalogueFormat format) {
    const std::string ext = format == CatalogueFormat::Po ? ".po" : ".mo";
    const std::string file = std::string(base) + ext;
    auto add = [&](const std::filesystem::path& path, bool isTemplate = false) {
        places.push_back({path, format, isTemplate});
    };
    // A code of two characters or fewer is its own short code, so its paths appear twice; the
    // second check just repeats the first.
    for (std::string_view lang : {code, shortCode}) {
        const std::string l(lang);
        add(folder / l / file);
        add(folder / "languages" / l / file);
        add(folder / "locale" / l / file);
        add(folder / "locale" / l / "LC_MESSAGES" / file);
    }
    for (std::string_view lang : {code, shortCode}) {
        const std::string named = std::string(base) + "." + std::string(lang) + ext;
        add(folder / named);
        add(folder / "locale" / named);
        add(folder / "languages" / named);
    }
    // The language-neutral files: the PO template, or a plain MO catalogue.
    const bool isTemplate = format == CatalogueFormat::Po;
    const std::string neutral = std::string(base) + (isTemplate ? ".pot" : ".mo");
    add(folder / neutral, isTemplate);
    add(folder / "locale" / neutral, isTemplate);
    add(folder / "languages" / neutral, isTemplate);
}

} // namespace

bool LanguageCodeIsSafe(std::string_view code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), isSafeCodeChar);
}

std::vector<CataloguePlace> CataloguePlaces(const std::filesystem::path& folder, std::string_view baseName,
                                            std::string_view code) {
    std::vector<CataloguePlace> places;
    if (!LanguageCodeIsSafe(code))
        return places;
    // For es_419 the short code is es; substr stops at the end, so a one-letter code stays as it
    // is.
    const std::string_view shortCode = code.substr(0, 2);
    placesAdd(places, folder, baseName, code, shortCode, CatalogueFormat::Po);
    placesAdd(places, folder, baseName, code, shortCode, CatalogueFormat::Mo);
    return places;
}

std::optional<CataloguePlace> CatalogueFind(const std::filesystem::path& folder, std::string_view baseName,
                                            std::string_view code) {
    for (CataloguePlace& place : CataloguePlaces(folder, baseName, code)) {
        std::error_code error;
        // The error_code overload does not throw, so an unreadable place counts as no file and the
        // search goes on.
        if (std::filesystem::is_regular_file(place.path, error))
            return std::move(place);
    }
    return std::nullopt;
}

// Where the program's translation catalogues are looked for, beside the program file. Plain C++, no Qt.
//
// With D the program's folder, B the program file's base name, L the language code (zh_CN) and S its first
// two characters (zh), PO catalogues come first: L/B.po, languages/L/B.po, locale/L/B.po and
// locale/L/LC_MESSAGES/B.po, the same four with S, then B.L.po, locale/B.L.po, languages/B.L.po, the same
// three with S, then the template B.pot in D, D/locale and D/languages. Only when none of these exists are
// the same places tried for MO catalogues, the last three being B.mo instead of a template.
#pragma once

#include "platform/catalogue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CataloguePlace {
    std::filesystem::path path;
    CatalogueFormat format;
    bool isTemplate; // a template translates nothing
};

// Whether a language code may become part of a file path: made only of ASCII letters, ASCII digits, "_"
// and "-".
bool LanguageCodeIsSafe(std::string_view code);

// Every place for `code` in search order (34 places); none for a code that is not safe.
std::vector<CataloguePlace> CataloguePlaces(const std::filesystem::path& folder, std::string_view baseName,
                                            std::string_view code);

// The first place that holds a regular file (a symbolic link to one counts); nothing when none does.
std::optional<CataloguePlace> CatalogueFind(const std::filesystem::path& folder, std::string_view baseName,
                                            std::string_view code);

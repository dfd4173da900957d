// Loading the translation of the program for a language code: the program's own catalogue, found beside
// the program file (see cataloguesearch.h), gives the translatable texts their values, and Qt's catalogue
// for the language translates Qt's own texts (standard buttons, dialogs).
#pragma once

#include "platform/translatabletext.h"

#include <filesystem>
#include <span>
#include <string>

// Where the program's catalogues are looked for and the name they carry.
struct CatalogueLocation {
    std::filesystem::path folder; // the program's folder
    std::string baseName;         // the program file's name without folder and last extension
};

// The running program's folder and base name.
CatalogueLocation ProgramCatalogueLocation();

// Looks for the program's catalogue for `code` and, when one exists, gives every text of `texts` its
// translation or its default (a malformed catalogue: its default) and installs Qt's catalogue for the
// language. A template changes nothing. Returns the code when a catalogue was found, else an empty text
// and nothing changes.
std::string SetDefaultLang(const std::string& code, const CatalogueLocation& location,
                           std::span<TranslatableText* const> texts);

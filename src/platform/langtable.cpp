/*
 * Maps language codes to LCIDs, and LCIDs to locale names, through constant tables searched in
 * order. It also tells from a code's language part whether that language is written right to left.
 * GetLCIDFromLangCode and LocaleNameFromLCID are used one after the other, and each LCID in
 * languageTable has a row in localeTable.
 */
#include "platform/langtable.h"

#include "platform/ascii.h"

#include <algorithm>
#include <array>

namespace {

struct LanguageRow {
    std::string_view key;
    LCID lcid;
};

// Keys are lower case; "pt_br" and the Chinese rows must match whole before the language part is tried.
constexpr std::array<LanguageRow, 25> languageTable = {{
    {"ar", 0x0401},    {"bg", 0x0402},    {"ca", 0x0403},    {"cs", 0x0405},    {"de", 0x0407},
    {"en", 0x0409},    {"es", 0x040A},    {"fi", 0x040B},    {"fr", 0x040C},    {"he", 0x040D},
    {"hu", 0x040E},    {"it", 0x0410},    {"ja", 0x0411},    {"pl", 0x0415},    {"pt", 0x0816},
    {"pt_br", 0x0416}, {"ru", 0x0419},    {"tr", 0x041F},    {"uk", 0x0422},    {"lt", 0x0427},
    {"zh", 0x0804},    {"zh_cn", 0x0804}, {"zh-cn", 0x0804}, {"zh-tw", 0x0404}, {"zh_tw", 0x0404},
}};

struct LocaleRow {
    LCID lcid;
    std::string_view name;
};

// The locale each LCID of the table stands for, as Qt names it.
constexpr std::array<LocaleRow, 22> localeTable = {{
    {0x0401, "ar_SA"}, {0x0402, "bg_BG"}, {0x0403, "ca_ES"}, {0x0405, "cs_CZ"}, {0x0407, "de_DE"},
    {0x0409, "en_US"}, {0x040A, "es_ES"}, {0x040B, "fi_FI"}, {0x040C, "fr_FR"}, {0x040D, "he_IL"},
    {0x040E, "hu_HU"}, {0x0410, "it_IT"}, {0x0411, "ja_JP"}, {0x0415, "pl_PL"}, {0x0816, "pt_PT"},
    {0x0416, "pt_BR"}, {0x0419, "ru_RU"}, {0x041F, "tr_TR"}, {0x0422, "uk_UA"}, {0x0427, "lt_LT"},
    {0x0804, "zh_CN"}, {0x0404, "zh_TW"},
}};

constexpr std::array<std::string_view, 14> rightToLeftLanguages = {"ar", "he", "yi", "dv", "ps", "az", "fa",
                                                                   "ks", "ku", "pa", "sd", "tk", "ug", "ur"};

// A linear search for an exact, case-sensitive match. Callers lower-case the key first, since the
// table keys are lower case.
const LanguageRow* languageFind(std::string_view key) {
    const auto row = std::find_if(languageTable.begin(), languageTable.end(),
                                  [key](const LanguageRow& r) { return r.key == key; });
    return row == languageTable.end() ? nullptr : &*row;
}

} // namespace

LCID GetLCIDFromLangCode(std::string_view code) {
    const std::string lower = AsciiLower(code);
    if (const LanguageRow* row = languageFind(lower))
        return row->lcid;
    // Only '_' splits the code. "DE_at" becomes "de_at", finds no row, and then its part "de"
    // does. "pt_BR" stops at the first lookup, at the pt_br row and not the pt one.
    if (const auto cut = lower.find('_'); cut != std::string::npos)
        if (const LanguageRow* row = languageFind(std::string_view(lower).substr(0, cut)))
            return row->lcid;
    // The message quotes the code as it was given, before lower-casing.
    throw std::runtime_error("Language \"" + std::string(code) +
                             "\" not supported. Please add to GetLCIDFromLangCode.");
}

std::string LocaleNameFromLCID(LCID lcid) {
    const auto row = std::find_if(localeTable.begin(), localeTable.end(),
                                  [lcid](const LocaleRow& r) { return r.lcid == lcid; });
    // The Chinese keys share two LCIDs, so 22 locale rows cover all 25 language rows. The first
    // row with the LCID wins.
    return row == localeTable.end() ? std::string() : std::string(row->name);
}

bool IsRTLLang(std::string_view code) {
    // A '-' cuts first, even when it comes after a '_'. "HE-il" gives "he" and true, "ar_SA" gives
    // "ar", and a code with neither is compared whole.
    std::string language = AsciiLower(code);
    if (const auto dash = language.find('-'); dash != std::string::npos)
        language.resize(dash);
    else if (const auto underscore = language.find('_'); underscore != std::string::npos)
        language.resize(underscore);
    return std::find(rightToLeftLanguages.begin(), rightToLeftLanguages.end(), language) !=
           rightToLeftLanguages.end();
}

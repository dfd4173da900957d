/*
 * Defines the program's translatable texts as namespace-scope objects, each with the identifier
 * "globalstr." plus its name and a fixed default, the long licence texts first converted to CR LF
 * line ends. A table of pointers to every text is built after them in the same unit, so static
 * initialisation fills it only once the texts exist. all() hands that table to the catalogue
 * loader and the template writer, and resetAll() restores every default through it.
 */
#include "shell/globalstr.h"

#include "shell/licencetexts.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace globalstr {

namespace {

// The long texts are kept with LF in the source tree; the program's texts use CR LF line ends.
std::string withCrLf(std::string_view text) {
    std::string out;
    // One extra byte per 40 input bytes is only a guess for the inserted CRs; a text with more
    // line breaks just makes the string grow further.
    out.reserve(text.size() + text.size() / 40);
    for (char c : text) {
        // Each LF gets a CR before it, so "a\nb" becomes "a\r\nb"; a CR LF already in the text
        // would become CR CR LF.
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// A text of this table, named as in globalstr.h.
TranslatableText named(std::string_view name, std::string defaultText) {
    // For example named("strok", "OK") gives identifier "globalstr.strok" with default and current
    // value "OK". TranslatableText cannot be copied, so this works only because C++17 builds the
    // returned object directly in the variable being initialised.
    return TranslatableText("globalstr." + std::string(name), std::move(defaultText));
}

} // namespace

// clang-format off
TranslatableText str0 = named("str0", "0"), str1 = named("str1", "1"), str2 = named("str2", "2"),
    str3 = named("str3", "3"), str4 = named("str4", "4"), str5 = named("str5", "5"),
    str6 = named("str6", "6"), str7 = named("str7", "7"), str8 = named("str8", "8"),
    str9 = named("str9", "9"), str10 = named("str10", "10"), str11 = named("str11", "11"),
    str12 = named("str12", "12"), str13 = named("str13", "13"), str14 = named("str14", "14"),
    str15 = named("str15", "15"), str16 = named("str16", "16"), str17 = named("str17", "17"),
    str18 = named("str18", "18");

TranslatableText stra1 = named("stra1", "A1"), stra2 = named("stra2", "A2"), strb = named("strb", "B"),
    strc = named("strc", "C"), strd1 = named("strd1", "D1"), strd2 = named("strd2", "D2"),
    stre = named("stre", "E"), strf = named("strf", "F"), strg1 = named("strg1", "G1"),
    strg2 = named("strg2", "G2"), strh = named("strh", "H"), strj = named("strj", "J"),
    strk = named("strk", "K"), strl = named("strl", "L"), strm = named("strm", "M"),
    strn = named("strn", "N"), strdp1 = named("strdp1", "DP1"), strdp2 = named("strdp2", "DP2");

TranslatableText strcc = named("strcc", "CC"), strca = named("strca", "CA"),
    strsegmentnum = named("strsegmentnum", "Segment Num"), strconfigure = named("strconfigure", "Configure"),
    strpinmapping = named("strpinmapping", "Pin Mapping"), strlabels = named("strlabels", "Labels"),
    strdisplayall = named("strdisplayall", "Display All"), strcode = named("strcode", "Code"),
    strresetsetting = named("strresetsetting", "Reset Setting"), strfile = named("strfile", "File"),
    strload = named("strload", "Load"), strsave = named("strsave", "Save"),
    strexit = named("strexit", "Exit"), strhelp = named("strhelp", "Help"),
    strabout = named("strabout", "About");

TranslatableText strinfomation = named("strinfomation", "Infomation"),
    strcopiedtoclipboard = named("strcopiedtoclipboard", "Copied to clipboard");

// The notices and licence texts pass through withCrLf, while the short library and licence names
// are copied unchanged.
TranslatableText strok = named("strok", "OK"), strtpll = named("strtpll", "Third Party Library Licenses"),
    strcopyrighttext = named("strcopyrighttext", withCrLf(licencetexts::copyrightNotice)),
    strrtl = named("strrtl", std::string(licencetexts::rtlName)),
    strrtllgpl = named("strrtllgpl", std::string(licencetexts::rtlLicenceName)),
    strlcl = named("strlcl", std::string(licencetexts::lclName)),
    strlcllgpl = named("strlcllgpl", std::string(licencetexts::lclLicenceName)),
    strrtlmodifiedlgpl = named("strrtlmodifiedlgpl", withCrLf(licencetexts::rtlNotice)),
    strrtllgpltext = named("strrtllgpltext", withCrLf(licencetexts::rtlLicenceText)),
    strlclmodifiedlgpl = named("strlclmodifiedlgpl", withCrLf(licencetexts::lclNotice)),
    strlcllgpltext = named("strlcllgpltext", withCrLf(licencetexts::lclLicenceText));

namespace {
// Defined after the texts, in the same unit, so it is initialised after them.
const std::array<TranslatableText*, 65> table = {
    &str0,  &str1,  &str2,  &str3,  &str4,  &str5,  &str6,  &str7,  &str8,  &str9,  &str10, &str11, &str12,
    &str13, &str14, &str15, &str16, &str17, &str18, &stra1, &stra2, &strb,  &strc,  &strd1, &strd2, &stre,
    &strf,  &strg1, &strg2, &strh,  &strj,  &strk,  &strl,  &strm,  &strn,  &strdp1, &strdp2, &strcc, &strca,
    &strsegmentnum, &strconfigure, &strpinmapping, &strlabels, &strdisplayall, &strcode, &strresetsetting,
    &strfile, &strload, &strsave, &strexit, &strhelp, &strabout, &strinfomation, &strcopiedtoclipboard, &strok,
    &strtpll, &strcopyrighttext, &strrtl, &strrtllgpl, &strlcl, &strlcllgpl, &strrtlmodifiedlgpl, &strrtllgpltext,
    &strlclmodifiedlgpl, &strlcllgpltext};
// clang-format on
} // namespace

// The span views the static table, so it stays valid for the whole run, and its 65 pointers keep
// the table's order, which is the order of globalstr.h.
std::span<TranslatableText* const> all() {
    return table;
}

// Only current values change; identifiers and defaults stay as constructed, so a later catalogue
// can still be applied to the same texts.
void resetAll() {
    for (TranslatableText* text : table)
        text->reset();
}

} // namespace globalstr

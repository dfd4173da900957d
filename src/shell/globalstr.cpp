#include "shell/globalstr.h"

#include "shell/licencetexts.h"

#include <array>

namespace globalstr {

namespace {

// The long texts are kept with LF in the source tree; the program's texts use CR LF line ends.
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 40);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace

TranslatableText::TranslatableText(std::string_view name, std::string defaultText)
    : name_(name), identifier_("globalstr." + std::string(name)), default_(std::move(defaultText)),
      value_(default_) {}

// clang-format off
TranslatableText str0("str0", "0"), str1("str1", "1"), str2("str2", "2"), str3("str3", "3"), str4("str4", "4"),
    str5("str5", "5"), str6("str6", "6"), str7("str7", "7"), str8("str8", "8"), str9("str9", "9"),
    str10("str10", "10"), str11("str11", "11"), str12("str12", "12"), str13("str13", "13"), str14("str14", "14"),
    str15("str15", "15"), str16("str16", "16"), str17("str17", "17"), str18("str18", "18");

TranslatableText stra1("stra1", "A1"), stra2("stra2", "A2"), strb("strb", "B"), strc("strc", "C"),
    strd1("strd1", "D1"), strd2("strd2", "D2"), stre("stre", "E"), strf("strf", "F"), strg1("strg1", "G1"),
    strg2("strg2", "G2"), strh("strh", "H"), strj("strj", "J"), strk("strk", "K"), strl("strl", "L"),
    strm("strm", "M"), strn("strn", "N"), strdp1("strdp1", "DP1"), strdp2("strdp2", "DP2");

TranslatableText strcc("strcc", "CC"), strca("strca", "CA"), strsegmentnum("strsegmentnum", "Segment Num"),
    strconfigure("strconfigure", "Configure"), strpinmapping("strpinmapping", "Pin Mapping"),
    strlabels("strlabels", "Labels"), strdisplayall("strdisplayall", "Display All"), strcode("strcode", "Code"),
    strresetsetting("strresetsetting", "Reset Setting"), strfile("strfile", "File"), strload("strload", "Load"),
    strsave("strsave", "Save"), strexit("strexit", "Exit"), strhelp("strhelp", "Help"),
    strabout("strabout", "About");

TranslatableText strinfomation("strinfomation", "Infomation"),
    strcopiedtoclipboard("strcopiedtoclipboard", "Copied to clipboard");

TranslatableText strok("strok", "OK"), strtpll("strtpll", "Third Party Library Licenses"),
    strcopyrighttext("strcopyrighttext", withCrLf(licencetexts::copyrightNotice)),
    strrtl("strrtl", std::string(licencetexts::rtlName)), strrtllgpl("strrtllgpl", std::string(licencetexts::rtlLicenceName)),
    strlcl("strlcl", std::string(licencetexts::lclName)), strlcllgpl("strlcllgpl", std::string(licencetexts::lclLicenceName)),
    strrtlmodifiedlgpl("strrtlmodifiedlgpl", withCrLf(licencetexts::rtlNotice)),
    strrtllgpltext("strrtllgpltext", withCrLf(licencetexts::rtlLicenceText)),
    strlclmodifiedlgpl("strlclmodifiedlgpl", withCrLf(licencetexts::lclNotice)),
    strlcllgpltext("strlcllgpltext", withCrLf(licencetexts::lclLicenceText));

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

std::span<TranslatableText* const> all() {
    return table;
}

void resetAll() {
    for (TranslatableText* text : table)
        text->reset();
}

} // namespace globalstr

// The program's translatable texts: every caption, segment name, default pin number and message that
// the program sets at run time. Each text has a fixed default and a current value that a translation
// catalogue may replace; users read the current value at the moment of use.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace globalstr {

class TranslatableText {
public:
    TranslatableText(std::string_view name, std::string defaultText);
    TranslatableText(const TranslatableText&) = delete;
    TranslatableText& operator=(const TranslatableText&) = delete;

    const std::string& name() const { return name_; }
    // "globalstr." + name: the key by which a catalogue entry refers to the text.
    const std::string& identifier() const { return identifier_; }
    const std::string& defaultText() const { return default_; }
    const std::string& value() const { return value_; }

    void set(std::string value) { value_ = std::move(value); }
    void reset() { value_ = default_; }

private:
    std::string name_;
    std::string identifier_;
    std::string default_;
    std::string value_;
};

// Pin numbers and display-type captions.
extern TranslatableText str0, str1, str2, str3, str4, str5, str6, str7, str8, str9, str10, str11, str12,
    str13, str14, str15, str16, str17, str18;
// Segment names.
extern TranslatableText stra1, stra2, strb, strc, strd1, strd2, stre, strf, strg1, strg2, strh, strj, strk,
    strl, strm, strn, strdp1, strdp2;
// Editor captions.
extern TranslatableText strcc, strca, strsegmentnum, strconfigure, strpinmapping, strlabels, strdisplayall,
    strcode, strresetsetting, strfile, strload, strsave, strexit, strhelp, strabout;
// Messages.
extern TranslatableText strinfomation, strcopiedtoclipboard;
// About window.
extern TranslatableText strok, strtpll, strcopyrighttext, strrtl, strrtllgpl, strlcl, strlcllgpl,
    strrtlmodifiedlgpl, strrtllgpltext, strlclmodifiedlgpl, strlcllgpltext;

// All 65 texts, in the order above.
std::span<TranslatableText* const> all();


// Every current value back to its default.
void resetAll();

} // namespace globalstr

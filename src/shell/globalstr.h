// The program's translatable texts: every caption, segment name, default pin number and message that
// the program sets at run time. Each text has a fixed default and a current value that a translation
// catalogue may replace; users read the current value at the moment of use.
#pragma once

#include "platform/translatabletext.h"

#include <span>

// Each text's identifier is "globalstr." and its name ("globalstr.strabout").
namespace globalstr {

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

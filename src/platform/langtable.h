// The program's language table: which language codes ("de_DE", "zh_CN") it supports, the Windows locale
// identifier (LCID) and locale of each, and which languages are written right to left. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

using LCID = std::uint32_t;

// The LCID of a language code: the whole code (A to Z lower-cased) is looked up first, then its part before
// the first "_". Throws std::runtime_error "Language "<code>" not supported. ..." for any other code.
LCID GetLCIDFromLangCode(std::string_view code);

// The locale name ("pt_BR") of an LCID that GetLCIDFromLangCode returns; empty for any other LCID.
std::string LocaleNameFromLCID(LCID lcid);

// Whether the code's language is written right to left: the code (A to Z lower-cased) is cut before its
// first "-", or else before its first "_", and compared with the right-to-left languages.
bool IsRTLLang(std::string_view code);

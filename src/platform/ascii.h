// Case folding of A to Z only, as language codes and catalogue identifiers are compared: bytes of other
// scripts and of UTF-8 sequences stay as they are, whatever the locale.
#pragma once

#include <string>
#include <string_view>

inline std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

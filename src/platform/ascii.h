// Case folding of A to Z only, as language codes and catalogue identifiers are compared: bytes of other
// scripts and of UTF-8 sequences stay as they are, whatever the locale.
#pragma once

#include <string>
#include <string_view>

inline char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

inline std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = AsciiLower(c);
    return lower;
}

// UTF-8 validity of text read from outside files (translation catalogues). Plain C++, no Qt.
#pragma once

#include <string_view>

// Whether `text` is well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool Utf8Valid(std::string_view text);

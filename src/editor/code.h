// The code: the bit pattern that the lit strokes of the current display type drive, and its text.
#pragma once

#include "editor/segmodel.h"

#include <string>

// Number of hexadecimal digits shown for a display type: 2, 4 or 6.
int CodeDigits(int32_t segMax);

// The code after polarity and mask.
uint32_t CodeValue(const TSeg& seg);

// "0x" and the code in upper-case hexadecimal, zero-padded to CodeDigits.
std::string CodeText(const TSeg& seg);

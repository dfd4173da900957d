#include "editor/code.h"

#include <cstdio>

namespace {

// Bits shown: 8 up to the 8-segment type, 16 up to the 16-segment type, 24 above. A SegMax that is no
// type's (0 before the window is shown) falls in the nearest band, so the code text always has a width.
int codeBits(int32_t segMax) {
    return segMax <= 7 ? 8 : segMax <= 15 ? 16 : 24;
}

} // namespace

int CodeDigits(int32_t segMax) {
    return codeBits(segMax) / 4;
}

uint32_t CodeValue(const TSeg& seg) {
    uint32_t code = 0;
    // Every stroke of the type writes its bit, lit or not: on a shared bit the later row wins.
    for (const TSegStroke& stroke : seg.Strokes) {
        if (!InCurrentType(seg, stroke))
            continue;
        const uint32_t bit = 1u << (static_cast<uint32_t>(stroke.Pin) & 31u);
        code = stroke.Lit ? (code | bit) : (code & ~bit);
    }
    if (seg.Polarity != 0)
        code = ~code;
    return code & ((1u << codeBits(seg.SegMax)) - 1u);
}

std::string CodeText(const TSeg& seg) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "0x%0*X", CodeDigits(seg.SegMax), CodeValue(seg));
    return digits;
}

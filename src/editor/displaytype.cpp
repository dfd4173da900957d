/*
 * Describes the six display types by segment count and SegMax, and which pin field suffixes each
 * one enables. SegMax is always one less than the segment count, and EnabledPinSuffixes keys on
 * it.
 */
#include "editor/displaytype.h"

const std::array<DisplayType, 6> DisplayTypes = {{{7, 6}, {8, 7}, {15, 14}, {16, 15}, {17, 16}, {18, 17}}};

const std::array<std::string_view, 7> FixedPinSuffixes = {"A1", "B", "C", "D1", "E", "F", "G1"};
const std::array<std::string_view, 11> OptionalPinSuffixes = {"A2", "D2", "G2", "H",   "J",  "K",
                                                              "L",  "M",  "N",  "DP1", "DP2"};

// Each list holds SegMax + 1 suffixes, one per segment: SegMax 14 gives 15.
std::vector<std::string_view> EnabledPinSuffixes(int32_t segMax) {
    // Segment-table label order of each type's rows.
    switch (segMax) {
    case 6:
        return {"A1", "B", "C", "D1", "E", "F", "G1"};
    case 7:
        return {"A1", "B", "C", "D1", "E", "F", "G1", "DP1"};
    case 14:
        return {"A1", "B", "C", "D1", "E", "F", "G1", "G2", "H", "J", "K", "L", "M", "N", "DP1"};
    case 15:
        return {"A1", "A2", "B", "C", "D1", "D2", "E", "F", "G1", "G2", "H", "J", "K", "L", "M", "N"};
    case 16:
        return {"A1", "A2", "B", "C", "D1", "D2", "E", "F", "G1", "G2", "H", "J", "K", "L", "M", "N", "DP1"};
    case 17:
        return {"A1", "A2", "B", "C", "D1", "D2", "E", "F",   "G1",
                "G2", "H",  "J", "K", "L",  "M",  "N", "DP1", "DP2"};
    // Any other SegMax, such as 0, matches no type and enables nothing.
    default:
        return {};
    }
}

// The six display types: segment count, SegMax and the pin fields each one enables.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

struct DisplayType {
    int Segments;
    int32_t SegMax;
};

// In the order 7, 8, 15, 16, 17, 18.
extern const std::array<DisplayType, 6> DisplayTypes;

// Pin fields that every display type has.
extern const std::array<std::string_view, 7> FixedPinSuffixes;
// Pin fields that only some types have, in the order in which they are switched.
extern const std::array<std::string_view, 11> OptionalPinSuffixes;

// The suffixes of the pin fields that the display type with this SegMax enables, in segment-table label
// order; empty for a SegMax that is no display type's.
std::vector<std::string_view> EnabledPinSuffixes(int32_t segMax);

#include "editor/pinmap.h"

#include <charconv>
#include <cstdint>

PinReading PinTextRead(std::string_view text) {
    if (text.empty())
        return {PinTextKind::Empty, 0};
    // Decimal only: an optional sign, then digits, nothing else (no blanks, no other bases). "08" is 8.
    std::string_view digits = text;
    bool negative = false;
    if (digits.front() == '+' || digits.front() == '-') {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return {PinTextKind::NotANumber, 0};
    int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return {PinTextKind::NotANumber, 0};
        value = value * 10 + (c - '0');
        if (value > int64_t(INT32_MAX) + 1) // beyond every 32-bit value, whatever the sign
            return {PinTextKind::NotANumber, 0};
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return {PinTextKind::NotANumber, 0};
    return {PinTextKind::Number, static_cast<int32_t>(value)};
}

std::vector<bool> PinMappingFlags(std::span<const PinField> enabledFields, int32_t segMax) {
    const size_t n = enabledFields.size();
    std::vector<PinReading> readings;
    readings.reserve(n);
    for (const PinField& field : enabledFields)
        readings.push_back(PinTextRead(field.Text));

    std::vector<bool> flags(n, false);
    for (size_t k = 0; k < n; ++k) {
        // A text that is not a number is as wrong as an empty one; it takes no part in the pair test.
        flags[k] = readings[k].Kind != PinTextKind::Number || readings[k].Number > segMax;
    }
    for (size_t a = 0; a + 1 < n; ++a) {
        for (size_t b = a + 1; b < n; ++b) {
            if (readings[a].Kind != PinTextKind::Number || readings[b].Kind != PinTextKind::Number)
                continue;
            // Only the low 16 bits are compared: "0" and "65536" count as the same pin.
            if ((static_cast<uint32_t>(readings[a].Number) & 0xFFFFu) ==
                (static_cast<uint32_t>(readings[b].Number) & 0xFFFFu)) {
                flags[a] = true;
                flags[b] = true;
            }
        }
    }
    return flags;
}

void PinMappingApply(std::span<const PinField> enabledFields, TSeg& seg) {
    for (const PinField& field : enabledFields) {
        const PinReading reading = PinTextRead(field.Text);
        if (reading.Kind == PinTextKind::NotANumber)
            continue;
        const int32_t pin = reading.Kind == PinTextKind::Empty ? -1 : reading.Number;
        for (TSegStroke& stroke : seg.Strokes)
            if (InCurrentType(seg, stroke) && stroke.Name == field.Suffix)
                stroke.Pin = pin;
    }
}

// Pin fields as texts: reading a pin text as a number, the check that flags wrong fields, and the update
// that copies pin numbers into the strokes of the current display type.
#pragma once

#include "editor/segmodel.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class PinTextKind { Empty, Number, NotANumber };

struct PinReading {
    PinTextKind Kind = PinTextKind::Empty;
    int32_t Number = 0; // meaningful for PinTextKind::Number only
};

// Reads a pin text as a signed 32-bit decimal integer. The check and the update both read through here,
// so every text means the same number to both.
PinReading PinTextRead(std::string_view text);

// An enabled pin field: its name's suffix ("A1" for Edit_A1) and its text.
struct PinField {
    std::string Suffix;
    std::string Text;
};

// One flag per field, in the order given: set when the field's content is wrong for `segMax`.
std::vector<bool> PinMappingFlags(std::span<const PinField> enabledFields, int32_t segMax);

// Copies each field's number into the Pin of the rows of the current display type whose segment name equals
// the field's suffix: an empty text gives -1, a text that is not a number leaves the Pin as it is.
void PinMappingApply(std::span<const PinField> enabledFields, TSeg& seg);

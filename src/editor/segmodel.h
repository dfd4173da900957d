// The segment table: the 21 drawable strokes of every display type with their shapes, labels and display
// types, plus the editor's current display type, polarity and label switch. No widgets: the editor window
// reads and writes the global record `Seg`; everything else takes a record so tests can use their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSegTxt {
    std::string Txt; // copy of a translatable segment name, taken when the table is filled
    int32_t X = 0;
    int32_t Y = 0;
};

enum : int32_t { ShapePolygon = 0, ShapeEllipse = 1 };

struct TSegStroke {
    bool Lit = false;
    TSegTxt LabelText;
    // The segment's own name ("A1"), never translated: it pairs the stroke with its pin field (Edit_A1),
    // so a catalogue that renames the label cannot cut the stroke off from its pin.
    std::string Name;
    uint32_t Modes = 0; // bit N-1 set: the stroke belongs to the N-segment display type
    int32_t Pin = 0;    // output bit driving the segment; -1 means no pin
    int32_t Id = 0;
    int32_t ShapeKind = ShapePolygon;
    uint8_t PointCount = 0;
    std::array<TPoint, 6> Points{}; // polygon vertices clockwise; an ellipse's bounding box corners
};

constexpr int StrokeCount = 21;

struct TSeg {
    std::array<TSegStroke, StrokeCount> Strokes{};
    int32_t SegMax = 0;   // segment count of the current display type minus one
    int32_t Polarity = 0; // 0 common cathode, 1 common anode
    bool ShowLabels = false;
};

// The program's one segment record; all zero until the editor window fills it.
extern TSeg Seg;

// A stroke belongs to the current display type when SegMax is an element of its Modes.
bool InCurrentType(const TSeg& seg, const TSegStroke& stroke);

// Fills the 21 rows with their fixed geometry, labels (current translatable texts) and display types.
// Leaves Pin, SegMax, Polarity and ShowLabels alone.
void SegTableInit(TSeg& seg);

/*
 * Fills and queries the fixed segment table behind the global record Seg. SegTableInit copies one
 * RowSpec per stroke into seg.Strokes, and the row index becomes the stroke's Id. Each row's
 * display types are a bit mask built by typesMask, and InCurrentType tests that mask against
 * seg.SegMax. Run SegTableInit before any code that reads names, labels, shapes or Modes.
 */
#include "editor/segmodel.h"

#include "shell/globalstr.h"

#include <initializer_list>

TSeg Seg;

// With SegMax 7, the 8-segment type, this tests bit 7, which typesMask sets for a count of 8.
bool InCurrentType(const TSeg& seg, const TSegStroke& stroke) {
    // Modes is a 32-bit set: SegMax outside 0..31 is no element of it.
    return seg.SegMax >= 0 && seg.SegMax < 32 && (stroke.Modes >> seg.SegMax & 1u) != 0;
}

namespace {

// Sets bit n-1 for each count: {7, 8, 15} gives bits 6, 7 and 14, which is 0x40C0, so n must lie
// in 1..32.
constexpr uint32_t typesMask(std::initializer_list<int> segmentCounts) {
    uint32_t mask = 0;
    for (int n : segmentCounts)
        mask |= 1u << (n - 1);
    return mask;
}

// One row of the table, in stroke order: its label text, where the label is drawn, its display
// types, its shape and its points.
struct RowSpec {
    TranslatableText* label;
    TPoint labelAt;
    uint32_t modes;
    int32_t shape;
    // Polygon vertices, or two corners of an ellipse's bounding box; no row lists more than the
    // six that Points holds.
    std::initializer_list<TPoint> points;
};

} // namespace

void SegTableInit(TSeg& seg) {
    using namespace globalstr;
    // Rows split into two strokes for 16 to 18 segments (A1 and A2, D1 and D2) have one row per
    // form, with disjoint masks.
    constexpr uint32_t t7_8_15 = typesMask({7, 8, 15});
    constexpr uint32_t t16_17_18 = typesMask({16, 17, 18});
    constexpr uint32_t tAll = typesMask({7, 8, 15, 16, 17, 18});
    constexpr uint32_t t15_16_17_18 = typesMask({15, 16, 17, 18});

    // Polygons run clockwise on screen (y down); the hit test relies on it.
    // clang-format off
    const RowSpec rows[StrokeCount] = {
        {&stra1, {109, 33}, t7_8_15, ShapePolygon, {{62, 36}, {69, 29}, {164, 29}, {171, 38}, {156, 52}, {74, 52}}},
        {&stra1, {81, 33}, t16_17_18, ShapePolygon, {{62, 36}, {69, 29}, {115, 29}, {111, 52}, {74, 52}}},
        {&stra2, {135, 33}, t16_17_18, ShapePolygon, {{116, 52}, {120, 29}, {164, 29}, {171, 38}, {156, 52}}},
        {&strb, {161, 81}, tAll, ShapePolygon, {{158, 56}, {174, 43}, {182, 51}, {169, 125}, {156, 136}, {146, 126}}},
        {&strc, {143, 180}, tAll, ShapePolygon,
         {{140, 155}, {154, 144}, {164, 154}, {150, 234}, {141, 241}, {127, 225}}},
        {&strd1, {75, 232}, t7_8_15, ShapePolygon,
         {{28, 242}, {44, 228}, {124, 228}, {138, 244}, {131, 251}, {34, 251}}},
        {&strd1, {49, 232}, t16_17_18, ShapePolygon, {{28, 242}, {44, 228}, {81, 228}, {77, 251}, {35, 251}}},
        {&strd2, {100, 232}, t16_17_18, ShapePolygon, {{82, 251}, {86, 228}, {124, 228}, {138, 244}, {131, 251}}},
        {&stre, {32, 180}, tAll, ShapePolygon, {{17, 229}, {29, 155}, {44, 144}, {54, 155}, {42, 224}, {24, 238}}},
        {&strf, {49, 81}, tAll, ShapePolygon, {{36, 126}, {49, 46}, {57, 39}, {71, 56}, {60, 125}, {45, 136}}},
        {&strg1, {91, 133}, typesMask({7, 8}), ShapePolygon,
         {{47, 141}, {61, 129}, {143, 129}, {152, 139}, {138, 151}, {56, 151}}},
        {&strg1, {68, 133}, t15_16_17_18, ShapePolygon, {{47, 141}, {61, 129}, {99, 129}, {95, 151}, {56, 151}}},
        {&strg2, {115, 133}, t15_16_17_18, ShapePolygon,
         {{100, 151}, {104, 129}, {143, 129}, {152, 139}, {138, 151}}},
        {&strh, {77, 81}, t15_16_17_18, ShapePolygon, {{75, 57}, {83, 57}, {93, 84}, {87, 123}, {81, 123}, {70, 95}}},
        {&strj, {105, 81}, t15_16_17_18, ShapePolygon, {{91, 123}, {102, 57}, {127, 57}, {115, 123}}},
        {&strk, {132, 81}, t15_16_17_18, ShapePolygon,
         {{119, 123}, {126, 84}, {145, 57}, {153, 57}, {146, 98}, {127, 123}}},
        {&strl, {60, 180}, t15_16_17_18, ShapePolygon,
         {{47, 223}, {54, 183}, {73, 156}, {80, 156}, {73, 197}, {54, 223}}},
        {&strm, {86, 180}, t15_16_17_18, ShapePolygon, {{73, 223}, {85, 156}, {108, 156}, {97, 223}}},
        {&strn, {114, 180}, t15_16_17_18, ShapePolygon,
         {{107, 196}, {113, 156}, {119, 156}, {129, 188}, {123, 223}, {117, 223}}},
        {&strdp1, {167, 234}, typesMask({8, 15, 17, 18}), ShapeEllipse, {{164, 228}, {187, 251}}},
        {&strdp2, {20, 35}, typesMask({18}), ShapeEllipse, {{17, 29}, {40, 52}}},
    };
    // clang-format on

    for (int row = 0; row < StrokeCount; ++row) {
        const RowSpec& spec = rows[row];
        TSegStroke& stroke = seg.Strokes[row];
        stroke.Lit = false;
        stroke.Id = row;
        // Txt takes the translated text current at this call; later language changes reach it only
        // if this runs again.
        stroke.LabelText = {spec.label->value(), spec.labelAt.X, spec.labelAt.Y};
        // The untranslated name, which pairs the stroke with its pin field.
        stroke.Name = spec.label->defaultText();
        stroke.Modes = spec.modes;
        stroke.ShapeKind = spec.shape;
        // Points past PointCount keep whatever the record held before.
        stroke.PointCount = static_cast<uint8_t>(spec.points.size());
        int i = 0;
        for (const TPoint& p : spec.points)
            stroke.Points[i++] = p;
    }
}

#include "editor/hittest.h"

#include <cmath>

namespace {

bool polygonContains(int32_t X, int32_t Y, const TSegStroke& stroke) {
    const int n = stroke.PointCount;
    for (int i = 0; i < n; ++i) {
        const TPoint& c = stroke.Points[i];
        const TPoint& next = stroke.Points[(i + 1) % n];
        // 64-bit so that points far outside the picture cannot overflow.
        const int64_t dx1 = int64_t(next.X) - X, dy1 = int64_t(next.Y) - Y;
        const int64_t dx2 = int64_t(next.X) - c.X, dy2 = int64_t(next.Y) - c.Y;
        if (dx1 * dy2 - dx2 * dy1 < 0)
            return false;
    }
    return true;
}

bool circleContains(int32_t X, int32_t Y, const TSegStroke& stroke) {
    const TPoint& p0 = stroke.Points[0];
    const TPoint& p1 = stroke.Points[1];
    const int64_t r = std::abs(int64_t(p1.X) - p0.X) / 2;
    const int64_t cx = (int64_t(p0.X) + p1.X) / 2, cy = (int64_t(p0.Y) + p1.Y) / 2;
    const int64_t dx = cx - X, dy = cy - Y;
    if (dx > r || dx < -r || dy > r || dy < -r) // far points: outside, and their squares could overflow
        return false;
    // The rounded square root is at most r exactly when s <= r(r + 1): no floating point needed.
    return dx * dx + dy * dy <= r * (r + 1);
}

} // namespace

bool StrokeHitTest(int32_t X, int32_t Y, const TSegStroke& stroke) {
    switch (stroke.ShapeKind) {
    case ShapePolygon:
        return polygonContains(X, Y, stroke);
    case ShapeEllipse:
        return circleContains(X, Y, stroke);
    default:
        return false;
    }
}

int FirstHitRow(const TSeg& seg, int32_t X, int32_t Y) {
    for (int row = 0; row < StrokeCount; ++row)
        if (InCurrentType(seg, seg.Strokes[row]) && StrokeHitTest(X, Y, seg.Strokes[row]))
            return row;
    return -1;
}

// Which stroke of the picture a point falls in.
#pragma once

#include "editor/segmodel.h"

// True when (X, Y) lies inside the stroke's shape or on its border.
bool StrokeHitTest(int32_t X, int32_t Y, const TSegStroke& stroke);

// The first row, in row order, of the current display type that contains (X, Y); -1 when none.
int FirstHitRow(const TSeg& seg, int32_t X, int32_t Y);

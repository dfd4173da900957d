// The picture of the display: an off-screen image that the refresh tick repaints whole from the segment
// record and the window then copies onto its picture control. Needs QtGui only, no widgets.
#pragma once

#include "editor/segmodel.h"

#include <QImage>
#include <QSize>

#include <string>

class QPainter;

// The off-screen bitmap: null until BitmapCreate, then one image for the rest of the run.
extern QImage Bmp;
// The hidden-text switch: false at start; the refresh tick switches it on for good.
extern bool ShowHidden;

// Makes Bmp at `size`, filled black, with a fresh drawing surface (default font).
void BitmapCreate(QSize size);

// Repaints the whole of Bmp from `Seg`: grey background, then the strokes of the current display type.
// Does nothing while there is no bitmap.
void PictureDraw();

// Draws the strokes of `seg`'s current display type in row order onto `canvas`.
void StrokesDraw(QPainter& canvas, const TSeg& seg);

// Draws one stroke: shape, label when `seg` shows labels, hidden text when ShowHidden is on.
void StrokeDraw(QPainter& canvas, const TSeg& seg, const TSegStroke& stroke);

// The hidden text, rebuilt from its stored bytes at every call.
std::string HiddenTextGet();

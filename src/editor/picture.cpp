#include "editor/picture.h"

#include "platform/fontfamily.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>

QImage Bmp;
bool ShowHidden = false;

namespace {

const QColor Black(0, 0, 0);
const QColor Gray(0x80, 0x80, 0x80);
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Red(0xFF, 0, 0);

// Label sizes: 9 and 6 points at 96 dots per inch. The picture's coordinates are never scaled, so the
// text keeps fixed pixel sizes to stay in place on its stroke.
constexpr int LabelPixels = 12;
constexpr int DotLabelPixels = 8;

// The drawing surface keeps its font name from one redraw to the next: once a label has been written in
// "Monospace", the hidden text uses that name too, even after the labels are switched off. Size and
// colour go back to the defaults after every stroke, so they need no memory.
QString surfaceFontFamily; // empty: the default font's family

QFont surfaceFont(int pixelSize) {
    QFont font = QGuiApplication::font();
    if (!surfaceFontFamily.isEmpty())
        font.setFamily(FontFamilyResolved(surfaceFontFamily));
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

// Text with its top-left corner at (x, y), on an opaque box of the brush colour.
void textOut(QPainter& canvas, int x, int y, const std::string& text, const QColor& fontColour,
             int pixelSize) {
    canvas.setFont(surfaceFont(pixelSize));
    canvas.setPen(fontColour);
    canvas.setBackground(canvas.brush().color());
    canvas.drawText(QPoint(x, y + canvas.fontMetrics().ascent()), QString::fromStdString(text));
    canvas.setPen(Black); // outlines always use the black pen
}

void shapeDraw(QPainter& canvas, const TSegStroke& stroke) {
    switch (stroke.ShapeKind) {
    case ShapePolygon: {
        std::array<QPoint, 6> points;
        const int count = std::min<int>(stroke.PointCount, points.size());
        for (int i = 0; i < count; ++i)
            points[i] = QPoint(stroke.Points[i].X, stroke.Points[i].Y);
        canvas.drawPolygon(points.data(), count, Qt::OddEvenFill);
        break;
    }
    case ShapeEllipse: {
        // The outline covers both edges of the rectangle, so the box is one pixel smaller than the corner
        // points: the drawn circle then covers the pixels that the hit test counts as inside.
        const TPoint& p0 = stroke.Points[0];
        const TPoint& p1 = stroke.Points[1];
        canvas.drawEllipse(QRect(p0.X, p0.Y, p1.X - p0.X - 1, p1.Y - p0.Y - 1));
        break;
    }
    default:
        break; // no shape; label and hidden text still follow
    }
}

} // namespace

void BitmapCreate(QSize size) {
    Bmp = QImage(size, QImage::Format_RGB32);
    Bmp.fill(Black);
    surfaceFontFamily.clear();
}

void PictureDraw() {
    if (Bmp.isNull())
        return;
    QPainter canvas(&Bmp);
    canvas.fillRect(Bmp.rect(), Gray);
    canvas.setPen(Black);
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBrush(White); // the colour every stroke restores
    StrokesDraw(canvas, Seg);
}

void StrokesDraw(QPainter& canvas, const TSeg& seg) {
    for (const TSegStroke& stroke : seg.Strokes)
        if (InCurrentType(seg, stroke))
            StrokeDraw(canvas, seg, stroke);
}

void StrokeDraw(QPainter& canvas, const TSeg& seg, const TSegStroke& stroke) {
    const QBrush savedBrush = canvas.brush();
    const QColor fill = stroke.Lit ? Red : White;
    const QColor fontColour = stroke.Lit ? White : Black;
    canvas.setBrush(fill);
    shapeDraw(canvas, stroke);

    int pixelSize = 0; // the surface's default size
    if (seg.ShowLabels) {
        surfaceFontFamily = QStringLiteral("Monospace");
        const std::string& text = stroke.LabelText.Txt;
        // The fixed names, not the translated ones: a translated dot label is written at the normal size.
        pixelSize = text == "DP1" || text == "DP2" ? DotLabelPixels : LabelPixels;
        textOut(canvas, stroke.LabelText.X, stroke.LabelText.Y, text, fontColour, pixelSize);
    }
    if (ShowHidden)
        textOut(canvas, 0, 0, HiddenTextGet(), fontColour, pixelSize);

    canvas.setBrush(savedBrush);
}

std::string HiddenTextGet() {
    // Not plain text in the program file: each byte is undone with a key that steps along the text.
    static constexpr std::array<uint8_t, 12> stored = {0xF4, 0xA1, 0x86, 0x8C, 0x72, 0x40,
                                                       0x75, 0x40, 0xBF, 0x9E, 0xFD, 0xC7};
    std::string text;
    text.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i)
        text += static_cast<char>(stored[i] ^ static_cast<uint8_t>(0xA7 + i * 29));
    return text;
}

// The picture in the window: what the refresh tick paints and shows on Image1, the presses that switch
// strokes, and the pointer over them.
#include "viewfixture.h"

#include "editor/picturebox.h"

#include <algorithm>
#include <functional>

namespace {

const QColor Gray(0x80, 0x80, 0x80);
const QColor White(Qt::white);
const QColor Red(Qt::red);
const QColor Black(Qt::black);

QColor shown(const ViewFixture& f, int x, int y) {
    return QColor(static_cast<PictureBox*>(f.image())->picture().pixel(x, y));
}

int countWhere(const ViewFixture& f, const QRect& area, const std::function<bool(QColor)>& holds) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += holds(shown(f, x, y));
    return n;
}

int countOf(const ViewFixture& f, const QRect& area, const QColor& colour) {
    return countWhere(f, area, [&colour](QColor c) { return c == colour; });
}

// Text is antialiased, and how its edges blend depends on the font, its hinting and the display's scale; so
// text colours are judged with a margin: black text leaves pixels at least a third of the way to black, white
// text on red leaves pixels at least a third of the way to white.
bool darkInk(QColor c) {
    return std::max({c.red(), c.green(), c.blue()}) < 170;
}
bool whiteInkOnRed(QColor c) {
    return c.green() > 85 && c.blue() > 85;
}

// Inside the top bar A1 (row 0), around its label position (109, 33).
const QRect A1Label(109, 33, 14, 12);

// The grey strip below every stroke.
const QRect BelowStrokes(0, 253, 200, 27);

// A label's box in `area`: the bounding box of the pixels in its fill colour. Its text is left out, as a
// font's glyphs may reach past the box that their advance gives (an italic, a serif's left bearing).
QRect boxIn(const ViewFixture& f, const QRect& area, const QColor& fill) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shown(f, x, y) == fill)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The last row of a label's box: its font's descent, which letters without descenders ("DP1") never reach.
QRect belowBaseline(const QRect& box) {
    return QRect(box.left(), box.bottom(), box.width(), 1);
}

// Counts the paint events of the widget it filters.
struct PaintCounter : QObject {
    int Count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        Count += event->type() == QEvent::Paint;
        return false;
    }
};

// Paints at once whatever of the window is waiting to be painted: repainting a control paints every region
// of its window that is marked for painting, so no paint asked for is left to a later pass of the event loop.
void paintPending(const ViewFixture& f) {
    f.code()->repaint();
}

} // namespace

class TestViewPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingBeforeShow();
    void strokesAndBackground();
    void typeDecidesStrokes();
    void press_data();
    void press();
    void pointer();
    void labels();
    void labelBox();
    void repaintOnlyOnChange();
};

// A tick before the first show has no bitmap: it draws nothing, shows nothing and does not fail.
void TestViewPicture::nothingBeforeShow() {
    ViewFixture f(false);
    f.tick();
    QVERIFY(Bmp.isNull());
    QVERIFY(static_cast<PictureBox*>(f.image())->picture().isNull());
    QCOMPARE(f.code()->text(), QString("0x00"));
}

void TestViewPicture::strokesAndBackground() {
    ViewFixture f;
    f.tick();
    QCOMPARE(shown(f, 0, 0), Gray);
    QCOMPARE(shown(f, 199, 279), Gray);
    QCOMPARE(shown(f, 100, 140), White); // middle bar G1
    QCOMPARE(shown(f, 175, 239), White); // DP1's centre
    QCOMPARE(shown(f, 69, 29), Black);   // a vertex of the top bar: outline
    QCOMPARE(countOf(f, A1Label, Black), 0);

    f.press({100, 140});
    QCOMPARE(shown(f, 100, 140), White); // not before the tick
    f.tick();
    QCOMPARE(shown(f, 100, 140), Red);
    QCOMPARE(shown(f, 61, 129), Black); // the lit stroke keeps its black outline
    QCOMPARE(shown(f, 100, 127), Gray);
}

// DP1 belongs to the 8-segment type, not to the 7- or 16-segment type; DP2 only to the 18-segment type.
void TestViewPicture::typeDecidesStrokes() {
    ViewFixture f;
    f.radio("Seg7")->setChecked(true);
    f.tick();
    QCOMPARE(shown(f, 175, 239), Gray);
    QCOMPARE(shown(f, 28, 40), Gray);
    f.radio("Seg18")->setChecked(true);
    f.tick();
    QCOMPARE(shown(f, 175, 239), White);
    QCOMPARE(shown(f, 28, 40), White);
    QCOMPARE(shown(f, 115, 40), Gray); // the gap between A1 and A2
}

void TestViewPicture::press_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("row"); // -1: nothing flips
    QTest::newRow("8: whole top bar") << "Seg8" << QPoint(115, 40) << Qt::LeftButton << 0;
    QTest::newRow("16: gap between A1 and A2") << "Seg16" << QPoint(115, 40) << Qt::LeftButton << -1;
    QTest::newRow("16: left half") << "Seg16" << QPoint(113, 40) << Qt::LeftButton << 1;
    QTest::newRow("16: right half, right button") << "Seg16" << QPoint(119, 40) << Qt::RightButton << 2;
    QTest::newRow("8: vertex") << "Seg8" << QPoint(69, 29) << Qt::MiddleButton << 0;
    QTest::newRow("7: DP1 not in the type") << "Seg7" << QPoint(175, 239) << Qt::LeftButton << -1;
    QTest::newRow("18: DP2") << "Seg18" << QPoint(17, 40) << Qt::LeftButton << 20;
    QTest::newRow("corner") << "Seg18" << QPoint(0, 0) << Qt::LeftButton << -1;
}

void TestViewPicture::press() {
    QFETCH(QString, type);
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, row);
    ViewFixture f;
    f.radio(type)->setChecked(true);
    f.press(at, button);
    for (int r = 0; r < StrokeCount; ++r)
        QVERIFY2(Seg.Strokes[r].Lit == (r == row), qPrintable(QString::number(r)));
    f.press(at, button); // a second press switches it back
    for (const TSegStroke& stroke : Seg.Strokes)
        QVERIFY(!stroke.Lit);
}

void TestViewPicture::pointer() {
    ViewFixture f;
    QWidget* image = f.image();
    f.hover({100, 140});
    QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
    f.hover({100, 127}); // into a gap
    QVERIFY(!image->testAttribute(Qt::WA_SetCursor));
    // 7 segments: DP1's circle is no stroke, the pointer stays plain there.
    f.radio("Seg7")->setChecked(true);
    f.hover({175, 239});
    QVERIFY(!image->testAttribute(Qt::WA_SetCursor));
    // Only the picture's cursor changes.
    f.hover({100, 140});
    QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!f.view->testAttribute(Qt::WA_SetCursor));
}

// Labels: black on white on an unlit stroke, white on red on a lit one; gone again when switched off.
void TestViewPicture::labels() {
    ViewFixture f;
    f.labelSwitch()->setChecked(true);
    QVERIFY(Seg.ShowLabels);
    f.tick();
    QVERIFY(countWhere(f, A1Label, darkInk) > 0);
    f.press({109, 40});
    f.tick();
    QCOMPARE(countWhere(f, A1Label, darkInk), 0);
    QVERIFY(countWhere(f, A1Label, whiteInkOnRed) > 0);
    QVERIFY(countOf(f, A1Label, Red) > 0);
    f.labelSwitch()->setChecked(false);
    QVERIFY(!Seg.ShowLabels);
    f.tick();
    QCOMPARE(countOf(f, A1Label, Red), A1Label.width() * A1Label.height());
}

// A label is written on an opaque box of its stroke's fill colour; "DP1" and "DP2" at 6 pt, every other
// text at 9 pt. DP1's label is moved onto the grey strip below the strokes, where its whole box shows. The
// box is judged by its extent and by the colour of its last row, below the letters' baseline.
void TestViewPicture::labelBox() {
    ViewFixture f;
    f.labelSwitch()->setChecked(true);
    TSegStroke& dp1 = Seg.Strokes[19];
    dp1.LabelText.X = 100;
    dp1.LabelText.Y = 258;
    f.tick();
    const QRect dotBox = boxIn(f, BelowStrokes, White);
    QCOMPARE(dotBox.topLeft(), QPoint(100, 258));
    QCOMPARE(countOf(f, belowBaseline(dotBox), White), dotBox.width());
    f.press({175, 239});
    f.tick();
    QCOMPARE(boxIn(f, BelowStrokes, Red), dotBox);
    QCOMPARE(countOf(f, belowBaseline(dotBox), Red), dotBox.width());

    // The size follows the exact text: the same letters in lower case are no dot label's name.
    dp1.LabelText.Txt = "dp1";
    f.tick();
    const QRect normalBox = boxIn(f, BelowStrokes, Red);
    QCOMPARE(normalBox.topLeft(), QPoint(100, 258));
    QVERIFY2(dotBox.width() < normalBox.width() && dotBox.height() < normalBox.height(),
             qPrintable(QString("%1x%2 against %3x%4")
                            .arg(dotBox.width())
                            .arg(dotBox.height())
                            .arg(normalBox.width())
                            .arg(normalBox.height())));
}

// Every tick draws the picture, but the control repaints only when its pixels have changed.
void TestViewPicture::repaintOnlyOnChange() {
    ViewFixture f;
    PaintCounter paints;
    f.image()->installEventFilter(&paints);
    const auto paintsOfTick = [&f, &paints] {
        paintPending(f);
        paints.Count = 0;
        f.tick();
        paintPending(f);
        return paints.Count;
    };
    QCOMPARE(paintsOfTick(), 1); // the first picture
    QCOMPARE(paintsOfTick(), 0);
    QCOMPARE(paintsOfTick(), 0);
    f.press({100, 140});
    QCOMPARE(paintsOfTick(), 1);
    QCOMPARE(paintsOfTick(), 0);
    f.labelSwitch()->setChecked(true);
    QCOMPARE(paintsOfTick(), 1);
    QCOMPARE(paintsOfTick(), 0);
}

QTEST_MAIN(TestViewPicture)
#include "tst_viewpicture.moc"

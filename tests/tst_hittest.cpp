// Which row of the current display type a point of the picture hits: polygon borders and vertices count as
// inside, the two points are circles, and points far outside the picture hit nothing.
#include "editor/hittest.h"

#include <QTest>

#include <climits>

class TestHitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstHitRow_data();
    void firstHitRow();
};

void TestHitTest::firstHitRow_data() {
    QTest::addColumn<int>("segMax");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("row"); // -1: no row

    // Top bar whole or split.
    QTest::newRow("8: top bar centre") << 7 << 115 << 40 << 0;
    QTest::newRow("16: gap between A1 and A2") << 15 << 115 << 40 << -1;
    QTest::newRow("16: A1 left half") << 15 << 113 << 40 << 1;
    QTest::newRow("16: A2 right half") << 15 << 119 << 40 << 2;
    // A vertex is on the border.
    for (const auto& [segMax, row] : {std::pair{6, 0}, {7, 0}, {14, 0}, {15, 1}, {16, 1}, {17, 1}})
        QTest::addRow("SegMax %d: vertex (69, 29)", segMax) << segMax << 69 << 29 << row;
    // J's top edge, ends included.
    QTest::newRow("15: J left end") << 14 << 102 << 57 << 14;
    QTest::newRow("15: J middle") << 14 << 114 << 57 << 14;
    QTest::newRow("15: J right end") << 14 << 127 << 57 << 14;
    QTest::newRow("15: left of J") << 14 << 101 << 57 << -1;
    QTest::newRow("15: right of J") << 14 << 128 << 57 << -1;
    // DP1: circle of radius 11 about (175, 239).
    QTest::newRow("18: DP1 top") << 17 << 175 << 228 << 19;
    QTest::newRow("18: DP1 left") << 17 << 164 << 239 << 19;
    QTest::newRow("18: DP1 (186, 242)") << 17 << 186 << 242 << 19;
    QTest::newRow("18: DP1 (183, 247)") << 17 << 183 << 247 << 19;
    QTest::newRow("18: above DP1") << 17 << 175 << 227 << -1;
    QTest::newRow("18: right of DP1") << 17 << 187 << 239 << -1;
    QTest::newRow("18: outside DP1 (186, 243)") << 17 << 186 << 243 << -1;
    QTest::newRow("18: outside DP1 (184, 247)") << 17 << 184 << 247 << -1;
    // DP2: circle about (28, 40); it stops one pixel short of its box's right edge.
    QTest::newRow("18: DP2 left edge") << 17 << 17 << 40 << 20;
    QTest::newRow("18: DP2 (39, 40)") << 17 << 39 << 40 << 20;
    QTest::newRow("18: DP2 box right edge") << 17 << 40 << 40 << -1;
    // Types without the stroke.
    QTest::newRow("7: DP1 centre") << 6 << 175 << 239 << -1;
    QTest::newRow("16: DP1 centre") << 15 << 175 << 239 << -1;
    QTest::newRow("17: DP2 centre") << 16 << 28 << 40 << -1;
    QTest::newRow("no type yet: top bar") << 0 << 115 << 40 << -1;
    // Outside the picture; the extremes must not overflow the arithmetic.
    QTest::newRow("origin") << 17 << 0 << 0 << -1;
    QTest::newRow("negative") << 17 << -5 << -5 << -1;
    QTest::newRow("below picture") << 17 << 100 << 300 << -1;
    QTest::newRow("most negative") << 17 << INT_MIN << INT_MIN << -1;
    QTest::newRow("most positive") << 17 << INT_MAX << INT_MAX << -1;
    QTest::newRow("mixed extremes") << 7 << INT_MAX << INT_MIN << -1;
    QTest::newRow("far left of DP1's row") << 17 << INT_MIN << 239 << -1;
}

void TestHitTest::firstHitRow() {
    QFETCH(int, segMax);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, row);
    TSeg seg;
    SegTableInit(seg);
    seg.SegMax = segMax;
    QCOMPARE(FirstHitRow(seg, x, y), row);
}

QTEST_GUILESS_MAIN(TestHitTest)
#include "tst_hittest.moc"

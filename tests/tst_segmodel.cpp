// The segment table: its fixed rows, the invariants that the hit test, pin update and drawing rely on, the
// rows of each display type, and labels taken from the translatable texts.
#include "editor/displaytype.h"
#include "editor/hittest.h"
#include "editor/segmodel.h"
#include "shell/globalstr.h"

#include <QList>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QTest>

namespace {

// Copies only the first PointCount entries of the fixed points array, so geometry compares against
// the expected lists without the unused tail slots.
QList<QPoint> usedPoints(const TSegStroke& stroke) {
    QList<QPoint> points;
    for (int i = 0; i < stroke.PointCount; ++i)
        points.append(QPoint(stroke.Points[i].X, stroke.Points[i].Y));
    return points;
}

// Walks the rows in index order and keeps those that InCurrentType accepts for the record's
// SegMax, so the result is ascending and matches the ordered lists of rowsOfEachType_data.
QList<int> rowsOfType(const TSeg& seg) {
    QList<int> rows;
    for (int row = 0; row < StrokeCount; ++row)
        if (InCurrentType(seg, seg.Strokes[row]))
            rows.append(row);
    return rows;
}

// Gives the label texts in the order the rows are passed in, so a comparison also checks their
// order.
QStringList labelsOf(const TSeg& seg, const QList<int>& rows) {
    QStringList labels;
    for (int row : rows)
        labels.append(QString::fromStdString(seg.Strokes[row].LabelText.Txt));
    return labels;
}

// Fills a fresh local record rather than the global Seg, so these checks do not depend on what an
// earlier test left there.
TSeg filledTable() {
    TSeg seg;
    SegTableInit(seg);
    return seg;
}

} // namespace

// QtTest runs private slots in the order they are declared, so globalRecordStartsEmpty must stay
// first to see the global record untouched.
class TestSegModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void globalRecordStartsEmpty();
    void rows_data();
    void rows();
    void initKeepsWhatItDoesNotOwn();
    void polygonsAreConvexAndClockwise();
    void pointsLieInThePicture();
    void ellipsesAreSquare();
    void rowsOfEachType_data();
    void rowsOfEachType();
    void noPixelInTwoRowsOfOneType_data();
    void noPixelInTwoRowsOfOneType();
    void labelLiesInItsOwnStroke();
    void litStateBelongsToTheRow();
    void labelsFollowTranslatedText();
    void cleanup();
};

// Runs after every test function, because globalRecordStartsEmpty fills Seg and
// labelsFollowTranslatedText changes a text that SegTableInit reads.
void TestSegModel::cleanup() {
    globalstr::resetAll();
    Seg = TSeg{}; // as at the start of a run, for a test run again in the same process
}

// Runs first, before anything in this process fills the global record.
void TestSegModel::globalRecordStartsEmpty() {
    for (const TSegStroke& stroke : Seg.Strokes) {
        QVERIFY(stroke.LabelText.Txt.empty());
        QCOMPARE(stroke.Modes, 0u);
        QCOMPARE(stroke.Pin, 0);
        QCOMPARE(stroke.PointCount, 0);
    }
    QCOMPARE(Seg.SegMax, 0);
    QCOMPARE(Seg.Polarity, 0);
    QVERIFY(!Seg.ShowLabels);

    // SegMax 0 selects no row, before and after the table is filled.
    QVERIFY(rowsOfType(Seg).isEmpty());
    // Filling does not touch SegMax (see initKeepsWhatItDoesNotOwn), so it stays 0 and still
    // selects no row.
    SegTableInit(Seg);
    QVERIFY(rowsOfType(Seg).isEmpty());
}

// Gives one row per stroke, 0 to 20, with its label and label anchor, Modes mask, shape and used
// points; polygons list their corners in order, and ellipses give two points 23 apart on each
// axis.
void TestSegModel::rows_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("labelAt");
    QTest::addColumn<uint>("modes");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QList<QPoint>>("points");

    using P = QList<QPoint>;
    const int poly = ShapePolygon, circle = ShapeEllipse;
    // Read against rowsOfEachType_data, a row belongs to the type whose SegMax is a set bit of
    // Modes. 0x40C0 has bits 6, 7 and 14, so the whole top bar is in the 7-, 8- and 15-segment
    // types, while the halves' 0x38000 (bits 15 to 17) shares none of them. The whole bar also
    // shares its outer corners with rows 1 and 2.
    QTest::newRow("0 top bar") << 0 << "A1" << QPoint(109, 33) << 0x40C0u << poly
                               << P{{62, 36}, {69, 29}, {164, 29}, {171, 38}, {156, 52}, {74, 52}};
    QTest::newRow("1 top left") << 1 << "A1" << QPoint(81, 33) << 0x38000u << poly
                                << P{{62, 36}, {69, 29}, {115, 29}, {111, 52}, {74, 52}};
    QTest::newRow("2 top right") << 2 << "A2" << QPoint(135, 33) << 0x38000u << poly
                                 << P{{116, 52}, {120, 29}, {164, 29}, {171, 38}, {156, 52}};
    QTest::newRow("3 B") << 3 << "B" << QPoint(161, 81) << 0x3C0C0u << poly
                         << P{{158, 56}, {174, 43}, {182, 51}, {169, 125}, {156, 136}, {146, 126}};
    QTest::newRow("4 C") << 4 << "C" << QPoint(143, 180) << 0x3C0C0u << poly
                         << P{{140, 155}, {154, 144}, {164, 154}, {150, 234}, {141, 241}, {127, 225}};
    QTest::newRow("5 bottom bar") << 5 << "D1" << QPoint(75, 232) << 0x40C0u << poly
                                  << P{{28, 242}, {44, 228}, {124, 228}, {138, 244}, {131, 251}, {34, 251}};
    QTest::newRow("6 bottom left") << 6 << "D1" << QPoint(49, 232) << 0x38000u << poly
                                   << P{{28, 242}, {44, 228}, {81, 228}, {77, 251}, {35, 251}};
    QTest::newRow("7 bottom right") << 7 << "D2" << QPoint(100, 232) << 0x38000u << poly
                                    << P{{82, 251}, {86, 228}, {124, 228}, {138, 244}, {131, 251}};
    QTest::newRow("8 E") << 8 << "E" << QPoint(32, 180) << 0x3C0C0u << poly
                         << P{{17, 229}, {29, 155}, {44, 144}, {54, 155}, {42, 224}, {24, 238}};
    QTest::newRow("9 F") << 9 << "F" << QPoint(49, 81) << 0x3C0C0u << poly
                         << P{{36, 126}, {49, 46}, {57, 39}, {71, 56}, {60, 125}, {45, 136}};
    // 0xC0 sets only bits 6 and 7, so the whole middle bar belongs to the 7- and 8-segment types;
    // the larger types use halves 11 and 12.
    QTest::newRow("10 middle bar") << 10 << "G1" << QPoint(91, 133) << 0xC0u << poly
                                   << P{{47, 141}, {61, 129}, {143, 129}, {152, 139}, {138, 151}, {56, 151}};
    QTest::newRow("11 middle left") << 11 << "G1" << QPoint(68, 133) << 0x3C000u << poly
                                    << P{{47, 141}, {61, 129}, {99, 129}, {95, 151}, {56, 151}};
    QTest::newRow("12 middle right") << 12 << "G2" << QPoint(115, 133) << 0x3C000u << poly
                                     << P{{100, 151}, {104, 129}, {143, 129}, {152, 139}, {138, 151}};
    QTest::newRow("13 H") << 13 << "H" << QPoint(77, 81) << 0x3C000u << poly
                          << P{{75, 57}, {83, 57}, {93, 84}, {87, 123}, {81, 123}, {70, 95}};
    QTest::newRow("14 J") << 14 << "J" << QPoint(105, 81) << 0x3C000u << poly
                          << P{{91, 123}, {102, 57}, {127, 57}, {115, 123}};
    QTest::newRow("15 K") << 15 << "K" << QPoint(132, 81) << 0x3C000u << poly
                          << P{{119, 123}, {126, 84}, {145, 57}, {153, 57}, {146, 98}, {127, 123}};
    QTest::newRow("16 L") << 16 << "L" << QPoint(60, 180) << 0x3C000u << poly
                          << P{{47, 223}, {54, 183}, {73, 156}, {80, 156}, {73, 197}, {54, 223}};
    QTest::newRow("17 M") << 17 << "M" << QPoint(86, 180) << 0x3C000u << poly
                          << P{{73, 223}, {85, 156}, {108, 156}, {97, 223}};
    QTest::newRow("18 N") << 18 << "N" << QPoint(114, 180) << 0x3C000u << poly
                          << P{{107, 196}, {113, 156}, {119, 156}, {129, 188}, {123, 223}, {117, 223}};
    // DP1's 0x34080 sets bits 7, 14, 16 and 17, so it is in every type except the 7- and
    // 16-segment ones.
    QTest::newRow("19 DP1") << 19 << "DP1" << QPoint(167, 234) << 0x34080u << circle
                            << P{{164, 228}, {187, 251}};
    QTest::newRow("20 DP2") << 20 << "DP2" << QPoint(20, 35) << 0x20000u << circle << P{{17, 29}, {40, 52}};
}

// Pin is 0 here only because a new TSeg starts at 0: the fill keeps Pin, as
// initKeepsWhatItDoesNotOwn shows.
void TestSegModel::rows() {
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QPoint, labelAt);
    QFETCH(uint, modes);
    QFETCH(int, shape);
    QFETCH(QList<QPoint>, points);

    const TSeg seg = filledTable();
    const TSegStroke& stroke = seg.Strokes[row];
    QCOMPARE(stroke.Lit, false);
    QCOMPARE(stroke.Id, row);
    QCOMPARE(stroke.Pin, 0);
    QCOMPARE(QString::fromStdString(stroke.LabelText.Txt), label);
    QCOMPARE(QPoint(stroke.LabelText.X, stroke.LabelText.Y), labelAt);
    QCOMPARE(stroke.Modes, modes);
    QCOMPARE(stroke.ShapeKind, shape);
    QCOMPARE(usedPoints(stroke), points);
    // Unused slots of a new record compare equal to TPoint{}.
    for (int i = stroke.PointCount; i < int(stroke.Points.size()); ++i)
        QCOMPARE(stroke.Points[i], TPoint{});
}

// The table is filled again over a record in use: it resets Lit and the geometry, nothing else.
void TestSegModel::initKeepsWhatItDoesNotOwn() {
    TSeg seg;
    // Each field gets a marker unlike its default, so the checks below show whether it was reset
    // or kept.
    for (TSegStroke& stroke : seg.Strokes) {
        stroke.Lit = true;
        stroke.Pin = 42;
        stroke.Id = 99;
        stroke.Points.fill({7, 7});
    }
    seg.SegMax = 16;
    seg.Polarity = 1;
    seg.ShowLabels = true;

    SegTableInit(seg);

    for (int row = 0; row < StrokeCount; ++row) {
        const TSegStroke& stroke = seg.Strokes[row];
        QVERIFY(!stroke.Lit);
        // Id is rewritten from 99 to the row index, while Pin keeps 42.
        QCOMPARE(stroke.Id, row);
        QCOMPARE(stroke.Pin, 42);
        // The (7, 7) that survives past PointCount shows the fill writes no more than the used
        // points.
        for (int i = stroke.PointCount; i < int(stroke.Points.size()); ++i)
            QCOMPARE(stroke.Points[i], (TPoint{7, 7}));
    }
    QCOMPARE(seg.SegMax, 16);
    QCOMPARE(seg.Polarity, 1);
    QVERIFY(seg.ShowLabels);
}

// For every polygon, each turn from edge p→q to edge q→r must have a positive cross product. With
// y growing downward that is a clockwise turn, and requiring strictly positive also rejects three
// points on a line. For example, row 14 with p (91, 123), q (102, 57) and r (127, 57) gives 11·0 −
// (−66)·25 = 1650.
void TestSegModel::polygonsAreConvexAndClockwise() {
    const TSeg seg = filledTable();
    for (int row = 0; row < StrokeCount; ++row) {
        const TSegStroke& stroke = seg.Strokes[row];
        if (stroke.ShapeKind != ShapePolygon)
            continue;
        QVERIFY(stroke.PointCount >= 4 && stroke.PointCount <= 6);
        const int n = stroke.PointCount;
        for (int i = 0; i < n; ++i) {
            const TPoint& p = stroke.Points[i];
            // The modulo wraps the last two triples back to the first points, so the closing edges
            // are checked as well.
            const TPoint& q = stroke.Points[(i + 1) % n];
            const TPoint& r = stroke.Points[(i + 2) % n];
            const int cross = (q.X - p.X) * (r.Y - q.Y) - (q.Y - p.Y) * (r.X - q.X);
            QVERIFY2(cross > 0, qPrintable(QStringLiteral("row %1, point %2").arg(row).arg(i)));
        }
    }
}

void TestSegModel::pointsLieInThePicture() {
    const TSeg seg = filledTable();
    int minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
    for (const TSegStroke& stroke : seg.Strokes) {
        for (int i = 0; i < stroke.PointCount; ++i) {
            minX = std::min(minX, stroke.Points[i].X);
            maxX = std::max(maxX, stroke.Points[i].X);
            minY = std::min(minY, stroke.Points[i].Y);
            maxY = std::max(maxY, stroke.Points[i].Y);
        }
    }
    // 17 comes from E and DP2, 187 from DP1, 29 from the top bars and DP2, and 251 from the bottom
    // bars and DP1. The pixel scan in noPixelInTwoRowsOfOneType, x below 200 and y below 280,
    // covers this box.
    QCOMPARE(QList<int>({minX, maxX, minY, maxY}), QList<int>({17, 187, 29, 251}));
}

void TestSegModel::ellipsesAreSquare() {
    const TSeg seg = filledTable();
    int ellipses = 0;
    for (const TSegStroke& stroke : seg.Strokes) {
        if (stroke.ShapeKind != ShapeEllipse)
            continue;
        // Counting lets the last check require exactly two ellipses, DP1 and DP2.
        ++ellipses;
        QCOMPARE(stroke.PointCount, 2);
        QCOMPARE(QPoint(stroke.Points[1].X - stroke.Points[0].X, stroke.Points[1].Y - stroke.Points[0].Y),
                 QPoint(23, 23));
    }
    QCOMPARE(ellipses, 2);
}

void TestSegModel::rowsOfEachType_data() {
    QTest::addColumn<int>("segMax");
    QTest::addColumn<QList<int>>("rows");
    // segMax is the segment count minus one, so each list holds segMax + 1 rows, e.g. seven for 6.
    // 0, 8 and 31 match no set bit of any Modes in rows_data, and 32 and −1 select nothing either.
    QTest::newRow("7 segments") << 6 << QList<int>{0, 3, 4, 5, 8, 9, 10};
    QTest::newRow("8 segments") << 7 << QList<int>{0, 3, 4, 5, 8, 9, 10, 19};
    QTest::newRow("15 segments") << 14 << QList<int>{0, 3, 4, 5, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    QTest::newRow("16 segments") << 15 << QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18};
    QTest::newRow("17 segments") << 16
                                 << QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    QTest::newRow("18 segments") << 17 << QList<int>{1,  2,  3,  4,  6,  7,  8,  9,  11,
                                                     12, 13, 14, 15, 16, 17, 18, 19, 20};
    QTest::newRow("no type: 0") << 0 << QList<int>{};
    QTest::newRow("no type: 8") << 8 << QList<int>{};
    QTest::newRow("no type: 31") << 31 << QList<int>{};
    QTest::newRow("no type: 32") << 32 << QList<int>{};
    QTest::newRow("no type: -1") << -1 << QList<int>{};
}

// The N-segment type has N rows, with N different labels that are exactly the pin fields it enables.
void TestSegModel::rowsOfEachType() {
    QFETCH(int, segMax);
    QFETCH(QList<int>, rows);
    TSeg seg = filledTable();
    seg.SegMax = segMax;
    QCOMPARE(rowsOfType(seg), rows);

    QStringList enabled;
    // The suffixes are string_views and need not end in a null, so they are converted with their
    // length. Because the lists are compared in order, the suffixes must come in row order.
    for (std::string_view suffix : EnabledPinSuffixes(segMax))
        enabled.append(QString::fromUtf8(suffix.data(), suffix.size()));
    const QStringList labels = labelsOf(seg, rows);
    QCOMPARE(labels, enabled);
    // Equal set and list sizes mean no label repeats; the 7-segment type, for instance, takes row
    // 0's "A1" and not row 1's.
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
}

void TestSegModel::noPixelInTwoRowsOfOneType_data() {
    QTest::addColumn<int>("segMax");
    // Adds one data row per DisplayTypes entry, named by its segment count and carrying its
    // SegMax.
    for (const DisplayType& type : DisplayTypes)
        QTest::addRow("%d segments", type.Segments) << type.SegMax;
}

void TestSegModel::noPixelInTwoRowsOfOneType() {
    QFETCH(int, segMax);
    TSeg seg = filledTable();
    seg.SegMax = segMax;
    const QList<int> rows = rowsOfType(seg);
    // Tests every pixel of a 200 by 280 area against every row of the type. Rows 0 and 1 overlap,
    // which passes only because no type holds both.
    for (int y = 0; y < 280; ++y) {
        for (int x = 0; x < 200; ++x) {
            int hits = 0;
            for (int row : rows)
                hits += StrokeHitTest(x, y, seg.Strokes[row]) ? 1 : 0;
            if (hits > 1)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) lies in %3 rows").arg(x).arg(y).arg(hits)));
        }
    }
}

void TestSegModel::labelLiesInItsOwnStroke() {
    const TSeg seg = filledTable();
    // Checks every row's label anchor, whatever its type; row 14's (105, 81), for instance, lies
    // inside its quadrilateral.
    for (int row = 0; row < StrokeCount; ++row) {
        const TSegTxt& label = seg.Strokes[row].LabelText;
        QVERIFY2(StrokeHitTest(label.X, label.Y, seg.Strokes[row]), qPrintable(QString::number(row)));
    }
}

// The whole top bar of the small types and the halves of the large ones are rows of their own.
void TestSegModel::litStateBelongsToTheRow() {
    TSeg seg = filledTable();
    // SegMax 7 is the 8-segment type, which has the whole top bar.
    seg.SegMax = 7;
    // (115, 40) lies between the halves: at y 40, row 1's right edge is near x 113 and row 2's
    // left edge near x 118, so only the whole bar covers it.
    const int topBar = FirstHitRow(seg, 115, 40);
    QCOMPARE(topBar, 0);
    seg.Strokes[topBar].Lit = true;
    seg.Strokes[3].Lit = true; // B belongs to every type

    // The 15-segment type brings in halves 1 and 2, which stay unlit: Lit is kept per row, so
    // lighting row 0 does not light them.
    seg.SegMax = 15;
    QCOMPARE(labelsOf(seg, {1, 2}), QStringList({"A1", "A2"}));
    QVERIFY(!seg.Strokes[1].Lit && !seg.Strokes[2].Lit);
    QVERIFY(seg.Strokes[3].Lit && InCurrentType(seg, seg.Strokes[3]));

    // Row 0's flag survived the switch to the 15-segment type.
    seg.SegMax = 7;
    QVERIFY(seg.Strokes[0].Lit);
}

void TestSegModel::labelsFollowTranslatedText() {
    // stra1 supplies the label of both A1 rows, 0 and 1; cleanup resets it afterwards.
    globalstr::stra1.set("Oben");
    TSeg seg;
    SegTableInit(seg);
    QCOMPARE(seg.Strokes[0].LabelText.Txt, std::string("Oben"));
    QCOMPARE(seg.Strokes[1].LabelText.Txt, std::string("Oben"));
    // Row 2 keeps its own label, which stra1 does not reach.
    QCOMPARE(seg.Strokes[2].LabelText.Txt, std::string("A2"));
    // The segment names that pair rows with pin fields are not translated.
    QCOMPARE(seg.Strokes[0].Name, std::string("A1"));
    QCOMPARE(seg.Strokes[1].Name, std::string("A1"));

    // The rows hold copies: a later change of the text does not reach them.
    globalstr::stra1.set("Haut");
    QCOMPARE(seg.Strokes[0].LabelText.Txt, std::string("Oben"));
}

QTEST_GUILESS_MAIN(TestSegModel)
#include "tst_segmodel.moc"

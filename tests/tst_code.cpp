// The code of the lit strokes: bit per pin in row order, polarity inversion before the width mask, and the
// text with 2, 4 or 6 upper-case digits.
#include "editor/code.h"
#include "editor/displaytype.h"

#include <QMap>
#include <QStringList>
#include <QTest>

namespace {

// Maps each stroke label to its pin, and the pin is the bit that the stroke sets: A1 on 7 gives
// 0x80 in an 8-segment code, and DP2 on 17 gives 0x020000 in an 18-segment one. A label missing
// here reads as pin 0 in record, because QMap::value returns a default int.
const QMap<QString, int> defaultPins = {
    {"A1", 7},  {"A2", 16}, {"B", 6},  {"C", 5},  {"D1", 4}, {"D2", 15}, {"E", 3}, {"F", 2},   {"G1", 1},
    {"G2", 10}, {"H", 14},  {"J", 13}, {"K", 12}, {"L", 11}, {"M", 9},   {"N", 8}, {"DP1", 0}, {"DP2", 17}};

// Returns the SegMax of the first DisplayTypes entry with the given segment count, or -1 when no
// entry has it.
int segMaxOf(int segments) {
    for (const DisplayType& type : DisplayTypes)
        if (type.Segments == segments)
            return type.SegMax;
    return -1;
}

// The table with the default pins, each "LABEL=pin" of `changes` applied ("LABEL=" is no pin, -1), and the
// named strokes of the type lit ("all": every stroke of the type).
TSeg record(int segments, int polarity, const QStringList& changes, const QStringList& lit) {
    QMap<QString, int> pins = defaultPins;
    for (const QString& change : changes) {
        // For "DP1=35", eq is 3, so the key is "DP1" and the value is "35".
        const qsizetype eq = change.indexOf(QLatin1Char('='));
        const QString value = change.mid(eq + 1);
        // operator[] adds a label that the defaults lack; an empty value means no pin (-1), and
        // any other value goes through toInt, so "-2147483648" arrives as the lowest int.
        pins[change.left(eq)] = value.isEmpty() ? -1 : value.toInt();
    }
    TSeg seg;
    SegTableInit(seg);
    // SegMax and Polarity are set before the loop because InCurrentType is passed this same record
    // while the strokes are filled.
    seg.SegMax = segMaxOf(segments);
    seg.Polarity = polarity;
    for (TSegStroke& stroke : seg.Strokes) {
        const QString label = QString::fromStdString(stroke.LabelText.Txt);
        stroke.Pin = pins.value(label);
        // A named stroke outside the type stays unlit, so "all" under 7 segments leaves bit 0
        // clear: 0xFE under common cathode and 0x01 under common anode.
        stroke.Lit = InCurrentType(seg, stroke) && (lit == QStringList{"all"} || lit.contains(label));
    }
    return seg;
}

} // namespace

class TestCode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codeText_data();
    void codeText();
    void digitsPerType_data();
    void digitsPerType();
};

void TestCode::codeText_data() {
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("polarity");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("lit");
    QTest::addColumn<QString>("text");
    // Polarity 1 inverts the code: 8 segments with A1 lit gives 0x7F, the complement of 0x80
    // within 8 bits.
    const int cc = 0, ca = 1;
    const QStringList none, defaults;

    // Default pins.
    QTest::newRow("8 CC none") << 8 << cc << defaults << none << "0x00";
    QTest::newRow("8 CA none") << 8 << ca << defaults << none << "0xFF";
    QTest::newRow("8 CC A1") << 8 << cc << defaults << QStringList{"A1"} << "0x80";
    QTest::newRow("8 CA A1") << 8 << ca << defaults << QStringList{"A1"} << "0x7F";
    QTest::newRow("8 CC B C") << 8 << cc << defaults << QStringList{"B", "C"} << "0x60";
    // Pins 7 down to 2 give 0x80 + 0x40 + 0x20 + 0x10 + 0x08 + 0x04 = 0xFC.
    QTest::newRow("8 CC A1 to F") << 8 << cc << defaults << QStringList{"A1", "B", "C", "D1", "E", "F"}
                                  << "0xFC";
    QTest::newRow("8 CC all") << 8 << cc << defaults << QStringList{"all"} << "0xFF";
    QTest::newRow("8 CA all") << 8 << ca << defaults << QStringList{"all"} << "0x00";
    QTest::newRow("7 CC all") << 7 << cc << defaults << QStringList{"all"} << "0xFE";
    QTest::newRow("7 CA all: bit 0 is no stroke's") << 7 << ca << defaults << QStringList{"all"} << "0x01";
    QTest::newRow("7 CA none") << 7 << ca << defaults << none << "0xFF";
    QTest::newRow("15 CC H") << 15 << cc << defaults << QStringList{"H"} << "0x4000";
    QTest::newRow("15 CC all") << 15 << cc << defaults << QStringList{"all"} << "0x7FFF";
    QTest::newRow("16 CC A1 left half") << 16 << cc << defaults << QStringList{"A1"} << "0x0080";
    QTest::newRow("16 CC A2: pin 16 outside") << 16 << cc << defaults << QStringList{"A2"} << "0x0000";
    QTest::newRow("16 CC D2") << 16 << cc << defaults << QStringList{"D2"} << "0x8000";
    // Pins 1 to 15 fill every bit except bit 0, DP1's pin, which gives 0xFFFE; A2's pin 16 is
    // masked away.
    QTest::newRow("16 CC all") << 16 << cc << defaults << QStringList{"all"} << "0xFFFE";
    QTest::newRow("17 CC DP1") << 17 << cc << defaults << QStringList{"DP1"} << "0x000001";
    QTest::newRow("18 CC none") << 18 << cc << defaults << none << "0x000000";
    // The mask is as wide as the text, 24 bits for six digits rather than 18 for the pins, so
    // inversion sets all of 0xFFFFFF.
    QTest::newRow("18 CA none") << 18 << ca << defaults << none << "0xFFFFFF";
    QTest::newRow("18 CC DP2") << 18 << cc << defaults << QStringList{"DP2"} << "0x020000";
    QTest::newRow("18 CA DP2") << 18 << ca << defaults << QStringList{"DP2"} << "0xFDFFFF";
    QTest::newRow("18 CC all") << 18 << cc << defaults << QStringList{"all"} << "0x03FFFF";

    // Changed pins, 8 segments unless stated.
    QTest::newRow("DP1 32 acts as 0") << 8 << cc << QStringList{"DP1=32"} << QStringList{"DP1"} << "0x01";
    // 35 & 31 = 3, which is E's pin; strokes are written in row order and DP1 comes after E, so
    // DP1's lit state decides bit 3, giving 0x08.
    QTest::newRow("DP1 35 lit, after E on 3")
        << 8 << cc << QStringList{"DP1=35"} << QStringList{"DP1"} << "0x08";
    QTest::newRow("DP1 35 unlit clears E") << 8 << cc << QStringList{"DP1=35"} << QStringList{"E"} << "0x00";
    // B moved onto pin 3 is lit, but E comes later in row order and is unlit, so it clears that
    // bit again.
    QTest::newRow("B on 3 cleared by E") << 8 << cc << QStringList{"B=3"} << QStringList{"B"} << "0x00";
    QTest::newRow("A1 on 8 CC") << 8 << cc << QStringList{"A1=8"} << QStringList{"A1"} << "0x00";
    QTest::newRow("A1 on 8 CA") << 8 << ca << QStringList{"A1=8"} << QStringList{"A1"} << "0xFF";
    QTest::newRow("A1 no pin CC") << 8 << cc << QStringList{"A1="} << QStringList{"A1"} << "0x00";
    QTest::newRow("A1 no pin CA") << 8 << ca << QStringList{"A1="} << QStringList{"A1"} << "0xFF";
    // 40 & 31 = 8, which is N's pin; DP2 follows N, so its lit state gives 0x000100.
    QTest::newRow("18 DP2 40 wins over N")
        << 18 << cc << QStringList{"DP2=40"} << QStringList{"DP2"} << "0x000100";

    // Low five bits of any pin, negative ones included.
    QTest::newRow("C 99 acts as 3, E unlit later")
        << 8 << cc << QStringList{"C=99"} << QStringList{"C"} << "0x00";
    QTest::newRow("G1 64 acts as 0, DP1 unlit later")
        << 8 << cc << QStringList{"G1=64"} << QStringList{"G1"} << "0x00";
    QTest::newRow("DP1 64 lit acts as 0") << 8 << cc << QStringList{"DP1=64"} << QStringList{"DP1"} << "0x01";
    // In two's complement, -32 ends in five zero bits and -31 in 00001, so they act as pins 0 and
    // 1: 0x01 and 0x02.
    QTest::newRow("DP1 -32 acts as 0") << 8 << cc << QStringList{"DP1=-32"} << QStringList{"DP1"} << "0x01";
    QTest::newRow("DP1 -31 acts as 1") << 8 << cc << QStringList{"DP1=-31"} << QStringList{"DP1"} << "0x02";
    QTest::newRow("DP1 lowest pin acts as 0")
        << 8 << cc << QStringList{"DP1=-2147483648"} << QStringList{"DP1"} << "0x01";
    // With every pin removed, lighting all strokes leaves the common-anode code at all ones across
    // the six digits.
    QTest::newRow("18 CA all no pin")
        << 18 << ca << QStringList{"A1=", "A2=", "B=", "C=", "D1=", "D2=", "E=", "F=",   "G1=",
                                   "G2=", "H=",  "J=", "K=", "L=",  "M=",  "N=", "DP1=", "DP2="}
        << QStringList{"all"} << "0xFFFFFF";
}

void TestCode::codeText() {
    QFETCH(int, segments);
    QFETCH(int, polarity);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, lit);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(CodeText(record(segments, polarity, changes, lit))), text);
}

void TestCode::digitsPerType_data() {
    QTest::addColumn<int>("segMax");
    QTest::addColumn<int>("digits");
    QTest::newRow("7 segments") << 6 << 2;
    QTest::newRow("8 segments") << 7 << 2;
    QTest::newRow("15 segments") << 14 << 4;
    QTest::newRow("16 segments") << 15 << 4;
    QTest::newRow("17 segments") << 16 << 6;
    QTest::newRow("18 segments") << 17 << 6;
}

// Under common anode an empty record shows every digit as F: the mask alone sets the width.
void TestCode::digitsPerType() {
    QFETCH(int, segMax);
    QFETCH(int, digits);
    QCOMPARE(CodeDigits(segMax), digits);
    // This record gets no SegTableInit, so only SegMax and Polarity are set; comparing against
    // CodeDigits and the all-F text ties the text width to CodeDigits.
    TSeg seg;
    seg.SegMax = segMax;
    seg.Polarity = 1;
    QCOMPARE(CodeText(seg), "0x" + std::string(size_t(digits), 'F'));
}

QTEST_GUILESS_MAIN(TestCode)
#include "tst_code.moc"

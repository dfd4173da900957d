// Pin fields as texts: which texts are numbers, which enabled fields the check flags, and which pins the
// update writes into the rows of the current display type.
#include "editor/displaytype.h"
#include "editor/pinmap.h"
#include "shell/globalstr.h"

#include <QMap>
#include <QStringList>
#include <QTest>

#include <climits>

namespace {

// The pins the editor window puts into its fields at start and on Reset Setting.
const QMap<QString, QString> defaultPins = {
    {"A1", "7"}, {"A2", "16"}, {"B", "6"},  {"C", "5"},   {"D1", "4"},  {"D2", "15"},
    {"E", "3"},  {"F", "2"},   {"G1", "1"}, {"G2", "10"}, {"H", "14"},  {"J", "13"},
    {"K", "12"}, {"L", "11"},  {"M", "9"},  {"N", "8"},   {"DP1", "0"}, {"DP2", "17"}};

// The enabled fields of a display type with the default pins, each "SUFFIX=text" of `changes` applied.
std::vector<PinField> enabledFields(int segMax, const QStringList& changes) {
    QMap<QString, QString> texts = defaultPins;
    for (const QString& change : changes) {
        const qsizetype eq = change.indexOf(QLatin1Char('='));
        texts[change.left(eq)] = change.mid(eq + 1);
    }
    std::vector<PinField> fields;
    for (std::string_view suffix : EnabledPinSuffixes(segMax)) {
        const QString name = QString::fromUtf8(suffix.data(), suffix.size());
        fields.push_back({name.toStdString(), texts.value(name).toStdString()});
    }
    return fields;
}

QStringList flaggedSuffixes(const std::vector<PinField>& fields, int segMax) {
    const std::vector<bool> flags = PinMappingFlags(fields, segMax);
    QStringList flagged;
    for (size_t k = 0; k < fields.size(); ++k)
        if (flags.at(k))
            flagged.append(QString::fromStdString(fields[k].Suffix));
    return flagged;
}

constexpr int untouched = 1000; // a pin no field gives, so a row that keeps it was not written

} // namespace

class TestPinMap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pinTextRead_data();
    void pinTextRead();
    void flags_data();
    void flags();
    void apply_data();
    void apply();
    void translatedLabelKeepsItsPinField();
    void cleanup();
};

void TestPinMap::cleanup() {
    globalstr::resetAll();
}

void TestPinMap::pinTextRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    const int empty = int(PinTextKind::Empty), number = int(PinTextKind::Number),
              nan = int(PinTextKind::NotANumber);
    QTest::newRow("empty") << "" << empty << 0;
    QTest::newRow("zero") << "0" << number << 0;
    QTest::newRow("leading zero") << "08" << number << 8;
    QTest::newRow("minus one") << "-1" << number << -1;
    QTest::newRow("plus sign") << "+3" << number << 3;
    QTest::newRow("65536") << "65536" << number << 65536;
    QTest::newRow("largest") << "2147483647" << number << INT_MAX;
    QTest::newRow("smallest") << "-2147483648" << number << INT_MIN;
    QTest::newRow("many leading zeros") << "0000000000000000000012" << number << 12;
    QTest::newRow("letters") << "abc" << nan << 0;
    QTest::newRow("leading blank") << " 3" << nan << 0;
    QTest::newRow("trailing blank") << "3 " << nan << 0;
    QTest::newRow("sign alone") << "-" << nan << 0;
    QTest::newRow("two signs") << "--3" << nan << 0;
    QTest::newRow("hexadecimal") << "0x10" << nan << 0;
    QTest::newRow("one above largest") << "2147483648" << nan << 0;
    QTest::newRow("one below smallest") << "-2147483649" << nan << 0;
    QTest::newRow("2^32 + 5 does not wrap") << "4294967301" << nan << 0;
    QTest::newRow("twenty digits") << "99999999999999999999" << nan << 0;
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\xd9\xa3") << nan << 0;
}

void TestPinMap::pinTextRead() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, number);
    const PinReading reading = PinTextRead(text.toStdString());
    QCOMPARE(int(reading.Kind), kind);
    if (reading.Kind == PinTextKind::Number)
        QCOMPARE(reading.Number, number);
}

void TestPinMap::flags_data() {
    QTest::addColumn<int>("segMax");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("flagged"); // in field order

    // Default pins: 7 is above the 7-segment type's 6, 16 above the 16-segment type's 15.
    QTest::newRow("defaults, 7 segments") << 6 << QStringList() << QStringList{"A1"};
    QTest::newRow("defaults, 8 segments") << 7 << QStringList() << QStringList();
    QTest::newRow("defaults, 15 segments") << 14 << QStringList() << QStringList();
    QTest::newRow("defaults, 16 segments") << 15 << QStringList() << QStringList{"A2"};
    QTest::newRow("defaults, 17 segments") << 16 << QStringList() << QStringList();
    QTest::newRow("defaults, 18 segments") << 17 << QStringList() << QStringList();

    QTest::newRow("two equal") << 7 << QStringList{"C=6"} << QStringList{"B", "C"};
    QTest::newRow("three equal") << 7 << QStringList{"C=6", "D1=6"} << QStringList{"B", "C", "D1"};
    QTest::newRow("8 and 08") << 14 << QStringList{"A1=08"} << QStringList{"A1", "N"};
    QTest::newRow("plus sign is the same number") << 7 << QStringList{"C=+6"} << QStringList{"B", "C"};
    QTest::newRow("all empty") << 7 << QStringList{"A1=", "B=", "C=", "D1=", "E=", "F=", "G1=", "DP1="}
                               << QStringList{"A1", "B", "C", "D1", "E", "F", "G1", "DP1"};
    QTest::newRow("one empty") << 7 << QStringList{"E="} << QStringList{"E"};
    QTest::newRow("above SegMax") << 7 << QStringList{"DP1=8"} << QStringList{"DP1"};
    QTest::newRow("-1 is no single-field error") << 7 << QStringList{"E=-1"} << QStringList();
    QTest::newRow("two -1 are a pair") << 7 << QStringList{"E=-1", "F=-1"} << QStringList{"E", "F"};
    QTest::newRow("0 and 65536") << 7 << QStringList{"E=65536"} << QStringList{"E", "DP1"};
    QTest::newRow("0 and -65536") << 7 << QStringList{"E=-65536"} << QStringList{"E", "DP1"};
    QTest::newRow("1 and 65537") << 17 << QStringList{"N=65537"} << QStringList{"G1", "N"};

    // A text that is no number is wrong on its own and pairs with nothing: DP1's "0" stays unflagged.
    QTest::newRow("not a number") << 7 << QStringList{"B=abc"} << QStringList{"B"};
    QTest::newRow("blank inside") << 7 << QStringList{"C= 5"} << QStringList{"C"};
    QTest::newRow("beyond 32 bits") << 7 << QStringList{"C=4294967296"} << QStringList{"C"};
    QTest::newRow("two equal non-numbers") << 7 << QStringList{"B=x", "C=x"} << QStringList{"B", "C"};
}

void TestPinMap::flags() {
    QFETCH(int, segMax);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, flagged);
    QCOMPARE(flaggedSuffixes(enabledFields(segMax, changes), segMax), flagged);
}

void TestPinMap::apply_data() {
    QTest::addColumn<int>("segMax");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QList<int>>("pins"); // of the type's rows in row order

    // 8-segment rows: A1 B C D1 E F G1 DP1.
    QTest::newRow("defaults, 8 segments") << 7 << QStringList() << QList<int>{7, 6, 5, 4, 3, 2, 1, 0};
    QTest::newRow("defaults, 7 segments: A1 above SegMax still copied")
        << 6 << QStringList() << QList<int>{7, 6, 5, 4, 3, 2, 1};
    // 18-segment rows: A1 A2 B C D1 D2 E F G1 G2 H J K L M N DP1 DP2.
    QTest::newRow("defaults, 18 segments")
        << 17 << QStringList() << QList<int>{7, 16, 6, 5, 4, 15, 3, 2, 1, 10, 14, 13, 12, 11, 9, 8, 0, 17};
    QTest::newRow("all empty") << 7 << QStringList{"A1=", "B=", "C=", "D1=", "E=", "F=", "G1=", "DP1="}
                               << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1};
    QTest::newRow("one empty") << 7 << QStringList{"E="} << QList<int>{7, 6, 5, 4, -1, 2, 1, 0};
    QTest::newRow("above SegMax") << 7 << QStringList{"DP1=9"} << QList<int>{7, 6, 5, 4, 3, 2, 1, 9};
    QTest::newRow("duplicate") << 7 << QStringList{"C=6"} << QList<int>{7, 6, 6, 4, 3, 2, 1, 0};
    QTest::newRow("-1") << 7 << QStringList{"E=-1"} << QList<int>{7, 6, 5, 4, -1, 2, 1, 0};
    QTest::newRow("leading zero") << 7 << QStringList{"D1=012"} << QList<int>{7, 6, 5, 12, 3, 2, 1, 0};
    QTest::newRow("65536 as it is") << 7 << QStringList{"E=65536"} << QList<int>{7, 6, 5, 4, 65536, 2, 1, 0};
    QTest::newRow("not a number keeps the pin")
        << 7 << QStringList{"B=abc"} << QList<int>{7, untouched, 5, 4, 3, 2, 1, 0};
}

// Every row of the type gets its field's pin; rows of other types are left alone.
void TestPinMap::apply() {
    QFETCH(int, segMax);
    QFETCH(QStringList, changes);
    QFETCH(QList<int>, pins);
    TSeg seg;
    SegTableInit(seg);
    seg.SegMax = segMax;
    for (TSegStroke& stroke : seg.Strokes)
        stroke.Pin = untouched;

    PinMappingApply(enabledFields(segMax, changes), seg);

    QList<int> typePins;
    for (const TSegStroke& stroke : seg.Strokes) {
        if (InCurrentType(seg, stroke))
            typePins.append(stroke.Pin);
        else
            QCOMPARE(stroke.Pin, untouched);
    }
    QCOMPARE(typePins, pins);
}

// Rows are matched by their segment name, not their label: a translated "A1" still follows Edit_A1.
void TestPinMap::translatedLabelKeepsItsPinField() {
    globalstr::stra1.set("Oben");
    TSeg seg;
    SegTableInit(seg);
    seg.SegMax = 7;
    seg.Strokes[0].Pin = untouched;

    PinMappingApply(enabledFields(7, {"A1=2", "F=9"}), seg);
    QCOMPARE(seg.Strokes[0].LabelText.Txt, std::string("Oben"));
    QCOMPARE(seg.Strokes[0].Pin, 2);
    QCOMPARE(seg.Strokes[9].Pin, 9); // F

    QCOMPARE(flaggedSuffixes(enabledFields(7, {"A1="}), 7), QStringList{"A1"});
    QCOMPARE(flaggedSuffixes(enabledFields(7, {"A1=2"}), 7), QStringList({"A1", "F"}));
}

QTEST_GUILESS_MAIN(TestPinMap)
#include "tst_pinmap.moc"

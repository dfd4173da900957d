// The version table lookup and VersionReformat.
#include "about/version.h"

#include <QTest>

#include <stdexcept>

class TestVersion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reformat_data();
    void reformat();
    void buildTable();
    void lookup();
    void missingKey_data();
    void missingKey();
};

void TestVersion::reformat_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("build version") << QByteArray("2024.7.22.1") << QByteArray("2024.07.22-1");
    QTest::newRow("single digits") << QByteArray("1.2.3.4") << QByteArray("1.02.03-4");
    QTest::newRow("zeros") << QByteArray("0.0.0.0") << QByteArray("0.00.00-0");
    QTest::newRow("two-digit groups") << QByteArray("10.20.30.40") << QByteArray("10.20.30-40");
    QTest::newRow("one padded group") << QByteArray("2024.12.3.0") << QByteArray("2024.12.03-0");
    QTest::newRow("three-digit middle") << QByteArray("1.123.4") << QByteArray("1.123-4");
    QTest::newRow("long last group") << QByteArray("1.2.3.456") << QByteArray("1.02.03-456");
    QTest::newRow("two groups") << QByteArray("1.2") << QByteArray("1-2");
    QTest::newRow("no separator") << QByteArray("5") << QByteArray("5");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    // An empty middle group becomes a single "0", not "00", while an empty first or last group
    // stays empty, as ".1.2" and "1.2." show.
    QTest::newRow("one empty group") << QByteArray("1..2") << QByteArray("1.0-2");
    QTest::newRow("two empty groups") << QByteArray("1...2") << QByteArray("1.0.0-2");
    QTest::newRow("trailing separator") << QByteArray("1.2.") << QByteArray("1.02-");
    QTest::newRow("leading separator") << QByteArray(".1.2") << QByteArray(".01-2");
    QTest::newRow("letter separator") << QByteArray("V1.2") << QByteArray(".01-2");
    QTest::newRow("separator only") << QByteArray(".") << QByteArray("-");
    // Comma and blank are two separators, so "1, 0, 0, 0" has seven groups. The middle ones, "",
    // "0", "", "0", "", become "0", "00", "0", "00", "0".
    QTest::newRow("comma and blank") << QByteArray("1, 0, 0, 0") << QByteArray("1.0.00.0.00.0-0");
    QTest::newRow("digits only") << QByteArray("20240722") << QByteArray("20240722");
    // Each byte of a character outside ASCII is a separator of its own ("é" is two bytes in UTF-8).
    QTest::newRow("non-ASCII bytes") << QByteArray("1\xc3\xa9"
                                                   "2")
                                     << QByteArray("1.0-2");
}

void TestVersion::reformat() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(VersionReformat(input.toStdString())), expected);
}

void TestVersion::buildTable() {
    const VersionStringTable table = BuildVersionTable();
    QCOMPARE(table.Value("ProductName"), std::string("Segrix"));
    QCOMPARE(table.Value("FileVersion"), std::string("2024.7.22.1"));
    // The built FileVersion reformats like the first row of reformat_data.
    QCOMPARE(VersionReformat(table.Value("FileVersion")), std::string("2024.07.22-1"));
}

void TestVersion::lookup() {
    const VersionStringTable table({{"FileVersion", "1.0"}, {"fileversion", "2.0"}, {"FileVersion", "3.0"}});
    QCOMPARE(table.Value("FileVersion"), std::string("1.0")); // first equal key wins
    QCOMPARE(table.Value("fileversion"), std::string("2.0")); // case counts
}

void TestVersion::missingKey_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("absent") << QByteArray("ProductName");
    QTest::newRow("other case only") << QByteArray("FILEVERSION");
    QTest::newRow("prefix of a key") << QByteArray("File");
    QTest::newRow("empty key") << QByteArray("");
}

// Value must throw std::runtime_error. QFAIL runs only if it returns, and the message must quote
// the key as given, even an empty one.
void TestVersion::missingKey() {
    QFETCH(QByteArray, key);
    const VersionStringTable table(std::vector<VersionStringTable::Entry>{{"FileVersion", "1.0"}});
    try {
        table.Value(key.toStdString());
        QFAIL("no error for a missing key");
    } catch (const std::runtime_error& e) {
        QCOMPARE(QByteArray(e.what()), "Key '" + key + "' not found");
    }
}

QTEST_GUILESS_MAIN(TestVersion)
#include "tst_version.moc"

// Where the program's catalogues are looked for: the order of the places, which file wins, and which
// language codes may take part in a path at all.
#include "platform/cataloguesearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestCatalogueSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placesInOrder();
    void unsafeCodesGiveNoPlace_data();
    void unsafeCodesGiveNoPlace();
    void firstExistingFileWins_data();
    void firstExistingFileWins();
};

// L is the whole code zh_CN and S its language part zh. All PO places come before every MO place.
void TestCatalogueSearch::placesInOrder() {
    const QStringList expected = {
        // PO: folders named after L, then after S; then file names with L, then with S; then the template.
        "zh_CN/B.po", "languages/zh_CN/B.po", "locale/zh_CN/B.po", "locale/zh_CN/LC_MESSAGES/B.po", "zh/B.po",
        "languages/zh/B.po", "locale/zh/B.po", "locale/zh/LC_MESSAGES/B.po", "B.zh_CN.po",
        "locale/B.zh_CN.po", "languages/B.zh_CN.po", "B.zh.po", "locale/B.zh.po", "languages/B.zh.po",
        "B.pot", "locale/B.pot", "languages/B.pot",
        // MO: the same, and a plain B.mo in place of the template.
        "zh_CN/B.mo", "languages/zh_CN/B.mo", "locale/zh_CN/B.mo", "locale/zh_CN/LC_MESSAGES/B.mo", "zh/B.mo",
        "languages/zh/B.mo", "locale/zh/B.mo", "locale/zh/LC_MESSAGES/B.mo", "B.zh_CN.mo",
        "locale/B.zh_CN.mo", "languages/B.zh_CN.mo", "B.zh.mo", "locale/B.zh.mo", "languages/B.zh.mo", "B.mo",
        "locale/B.mo", "languages/B.mo"};
    QStringList places;
    // Only paths are built here, so "/D" need not exist. Each path is made relative to "/D" for
    // the comparison.
    for (const CataloguePlace& place : CataloguePlaces("/D", "B", "zh_CN")) {
        places << QString::fromStdString(place.path.lexically_relative("/D").generic_string());
        // The format follows the extension, and only .pot places are templates.
        QCOMPARE(place.format, place.path.extension() == ".mo" ? CatalogueFormat::Mo : CatalogueFormat::Po);
        QCOMPARE(place.isTemplate, place.path.extension() == ".pot");
    }
    QCOMPARE(places, expected);
}

// Codes that could leave the folder or carry anything but ASCII letters, digits and underscore.
void TestCatalogueSearch::unsafeCodesGiveNoPlace_data() {
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("parent folder") << QByteArray("..");
    QTest::newRow("climbs out") << QByteArray("../../etc/x");
    QTest::newRow("slash") << QByteArray("de/DE");
    QTest::newRow("dot") << QByteArray("de.DE");
    QTest::newRow("modifier") << QByteArray("sr_RS@latin");
    QTest::newRow("space") << QByteArray("de DE");
    // The explicit length of 5 keeps the NUL in the middle.
    QTest::newRow("NUL") << QByteArray("de\0DE", 5);
    QTest::newRow("non-ASCII letter") << QByteArray("d\xC3\xA9_DE");
    QTest::newRow("non-ASCII digit") << QByteArray("es_\xD9\xA1");
}

void TestCatalogueSearch::unsafeCodesGiveNoPlace() {
    QFETCH(QByteArray, code);
    QVERIFY(!LanguageCodeIsSafe(code.toStdString()));
    // An unsafe code gives no places at all, not even B.pot or B.mo, whose names do not use the
    // code.
    QVERIFY(CataloguePlaces("/D", "B", code.toStdString()).empty());
}

void TestCatalogueSearch::firstExistingFileWins_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("files"); // a name ending in "/" is a folder
    QTest::addColumn<QString>("found");
    // An empty value for "found" means CatalogueFind gives no place.
    QTest::newRow("two-letter folder for de_DE")
        << "de_DE" << QStringList{"locale/de/B.po"} << "locale/de/B.po";
    QTest::newRow("L before S") << "de_DE" << QStringList{"locale/de/B.po", "locale/de_DE/B.po"}
                                << "locale/de_DE/B.po";
    QTest::newRow("folders before file names")
        << "de_DE" << QStringList{"B.de_DE.po", "languages/de/B.po"} << "languages/de/B.po";
    QTest::newRow("PO before MO") << "de_DE" << QStringList{"de_DE/B.mo", "locale/B.de.po"}
                                  << "locale/B.de.po";
    QTest::newRow("template before MO")
        << "de_DE" << QStringList{"de_DE/B.mo", "languages/B.pot"} << "languages/B.pot";
    QTest::newRow("MO by S") << "de_DE" << QStringList{"locale/de/LC_MESSAGES/B.mo", "B.mo"}
                             << "locale/de/LC_MESSAGES/B.mo";
    QTest::newRow("plain MO last") << "de_DE" << QStringList{"languages/B.mo"} << "languages/B.mo";
    // A folder with a catalogue's name is passed over, and the search goes on to the next place.
    QTest::newRow("folder named like a catalogue")
        << "de_DE" << QStringList{"de_DE/B.po/", "B.de.po"} << "B.de.po";
    // For es_419 the S part is "es".
    QTest::newRow("region in digits, by S") << "es_419" << QStringList{"locale/es/B.po"} << "locale/es/B.po";
    QTest::newRow("region in digits, by L")
        << "es_419" << QStringList{"locale/es/B.po", "locale/es_419/B.po"} << "locale/es_419/B.po";
    QTest::newRow("other program's catalogue") << "de_DE" << QStringList{"locale/de/other.po"} << "";
    QTest::newRow("other language") << "de_DE" << QStringList{"locale/fr/B.po"} << "";
    // Although B.pot exists, an unsafe code finds nothing.
    QTest::newRow("unsafe code finds nothing") << "../x" << QStringList{"../x/B.po", "B.pot"} << "";
}

// Each row builds its tree in a fresh folder. Empty files are enough, because only their existence
// counts.
void TestCatalogueSearch::firstExistingFileWins() {
    QFETCH(QString, code);
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath("program");
    for (const QString& name : files) {
        const QString path = program + "/" + name;
        // A name ending in "/" becomes a folder, made with mkpath.
        if (name.endsWith('/')) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        // A file's parent folders are made first. Opening the file for writing then creates it
        // empty.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto place = CatalogueFind(program.toStdString(), "B", code.toStdString());
    // The result is made relative to the program folder to match "found", and is empty when
    // CatalogueFind gives no place.
    const QString relative =
        place ? QString::fromStdString(place->path.lexically_relative(program.toStdString()).generic_string())
              : QString();
    QCOMPARE(relative, found);
}

QTEST_GUILESS_MAIN(TestCatalogueSearch)
#include "tst_cataloguesearch.moc"

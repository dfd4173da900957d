// Translation catalogues: the PO and MO readers, the lookup of a text's translation, applying a catalogue
// to the translatable texts, hostile files, and the translators' template.
#include "testenvironment.h"

#include "platform/catalogue.h"
#include "platform/potemplate.h"
#include "shell/globalstr.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The bytes of one row as they go into the file. A context joined to its text by \x04, or plural
// forms joined by NUL, are written exactly as given, since moBuild adds only the closing NUL.
struct MoRow {
    QByteArray original;
    QByteArray translation;
};

// Writes a 32-bit word over four bytes that already exist, in the chosen order. For example,
// 0x950412de is written big-endian as 95 04 12 de and little-endian as de 12 04 95.
void wordPut(QByteArray& bytes, qsizetype offset, quint32 value, bool bigEndian) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(bigEndian ? value >> (24 - 8 * i) : value >> (8 * i));
}

// A compiled catalogue as msgfmt lays it out: header, both tables, then the strings with their NULs.
QByteArray moBuild(const QList<MoRow>& rows, bool bigEndian = false) {
    // Header words: the magic at 0, the row count at 8, the originals table at 12 and the
    // translations table at 16. The revision at 4 and the hash table words at 20 and 24 stay zero
    // from the fill.
    const qsizetype n = rows.size();
    // 28 header bytes, then two 8-byte table entries (length, offset) per row. The strings are
    // appended after them.
    QByteArray bytes(28 + 16 * n, '\0');
    wordPut(bytes, 0, 0x950412de, bigEndian);
    wordPut(bytes, 8, quint32(n), bigEndian);
    wordPut(bytes, 12, 28, bigEndian);
    // The translations table starts right after the originals table's 8n bytes. For two rows the
    // originals are at 28, the translations at 44, and the first string at 60.
    wordPut(bytes, 16, quint32(28 + 8 * n), bigEndian);
    // The table loop is outside the row loop, so every original string is written before any
    // translation, as msgfmt writes them.
    for (int table = 0; table < 2; ++table)
        for (qsizetype i = 0; i < n; ++i) {
            const QByteArray& text = table == 0 ? rows[i].original : rows[i].translation;
            wordPut(bytes, 28 + 8 * n * table + 8 * i, quint32(text.size()), bigEndian);
            // The offset is the current size, so each string starts right after the previous
            // string's NUL.
            wordPut(bytes, 28 + 8 * n * table + 8 * i + 4, quint32(bytes.size()), bigEndian);
            // The NUL is stored but not counted in the length written just before it.
            bytes += text + '\0';
        }
    return bytes;
}

// The empty original is the header row. The explicit lengths (17 + 1 + 4 = 22, 19 + 1 + 20 = 40, 7
// + 1 + 15 = 23) keep the \x04 and NUL separators that a C string would cut at. The last row has
// the context globalstr.strok but the text "Not OK", so it is found only if a reader matches by
// identifier.
const QList<MoRow> lookupMo = {
    {QByteArray(), "Content-Type: text/plain; charset=UTF-8\n"},
    {"About", "Über"},
    {QByteArray("globalstr.strhelp\x04Help", 22), "Hilfe"},
    {QByteArray("Copied to clipboard\0Copied to clipboards", 40), QByteArray("Kopiert\0Kopiert (viele)", 23)},
    {"Exit", ""},
    {QByteArray("globalstr.strok\x04Not OK", 22), "Kein OK"},
};

// Points at the bytes without copying them, and its size counts any embedded NUL. The QByteArray
// must outlive the view; in view(fixture(...)) the temporary lasts until the parse call returns.
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), std::size_t(bytes.size())};
}

// Turns "no translation" into the marker "(default)", so data rows can say "keep the default text"
// in the same string column as real translations.
QString valueOf(const Catalogue& catalogue, const QString& identifier, const QString& defaultText) {
    const auto translation = catalogue.Translate(identifier.toStdString(), defaultText.toStdString());
    return translation ? QString::fromStdString(*translation) : QStringLiteral("(default)");
}

// Reads a file from the l10n test data folder. A file that cannot be opened gives empty bytes
// instead of failing here.
QByteArray fixture(const char* name) {
    QFile file(QFINDTESTDATA(QString("l10n/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Set texts and CatalogueApply change shared globals, so every test starts again from the
    // default texts.
    void cleanup() { globalstr::resetAll(); }
    void poLookup_data();
    void poLookup();
    void moLookup_data();
    void moLookup();
    void poAndMoOfOneTranslationAgree();
    void acceptedPoForms_data();
    void acceptedPoForms();
    void malformedPoIsRejected_data();
    void malformedPoIsRejected();
    void hostileMoIsRejected_data();
    void hostileMoIsRejected();
    void applyResetsEveryTextFirst();
    void oversizedFileIsNotRead();
    void templateTranslatesNothing();
    void committedTemplateIsCurrent();
};

// A value of "(default)" means Translate found nothing. Fuzzy, badly formatted, empty and obsolete
// entries count as untranslated. An entry is found by reference or context, compared without case,
// or failing that by its default text.
void TestCatalogue::poLookup_data() {
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("value");
    QTest::newRow("by reference") << "globalstr.strabout"
                                  << "About"
                                  << "Über";
    QTest::newRow("identifier ignores case") << "GlobalStr.StrAbout"
                                             << "About"
                                             << "Über";
    QTest::newRow("by context") << "globalstr.strhelp"
                                << "Help"
                                << "Hilfe";
    QTest::newRow("by default text") << "globalstr.strfile"
                                     << "File"
                                     << "Datei";
    QTest::newRow("fuzzy found by identifier") << "globalstr.strload"
                                               << "Load"
                                               << "(default)";
    QTest::newRow("badformat") << "globalstr.strsave"
                               << "Save"
                               << "(default)";
    QTest::newRow("empty translation") << "globalstr.strexit"
                                       << "Exit"
                                       << "(default)";
    // The expected value is the file's continued lines joined and its escapes decoded into a tab,
    // a quote, a backslash and a newline.
    QTest::newRow("continued and escaped") << "globalstr.strcode"
                                           << "Code"
                                           << "Code\t\"\\AB\n";
    // A plural entry gives its msgstr[0].
    QTest::newRow("plural: first form") << "globalstr.strcopiedtoclipboard"
                                        << "Copied to clipboard"
                                        << "Kopiert";
    QTest::newRow("identifier before text") << "globalstr.stra1"
                                            << "A1"
                                            << "A-eins";
    QTest::newRow("obsolete entry ignored") << "globalstr.strok"
                                            << "OK"
                                            << "(default)";
    // With an unknown identifier and an empty default text, the PO header, whose msgid is empty,
    // still does not match.
    QTest::newRow("header is no entry") << "globalstr.none"
                                        << ""
                                        << "(default)";
    QTest::newRow("context, no msgid") << "globalstr.strcc"
                                       << "CC"
                                       << "GK";
    QTest::newRow("reference, no msgid") << "globalstr.strca"
                                         << "CA"
                                         << "GA";
}

void TestCatalogue::poLookup() {
    QFETCH(QString, identifier);
    QFETCH(QString, defaultText);
    QFETCH(QString, value);
    // The fixture is parsed again for each row, so no row depends on another.
    const auto catalogue = PoParse(view(fixture("lookup.po")));
    QVERIFY(catalogue);
    QCOMPARE(valueOf(*catalogue, identifier, defaultText), value);
}

void TestCatalogue::moLookup_data() {
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("value");
    // Every row runs once for each byte order, on the same rows encoded both ways.
    for (const bool big : {false, true}) {
        const QByteArray order = big ? "big-endian " : "little-endian ";
        QTest::newRow(order + "by text") << big << "globalstr.strabout"
                                         << "About"
                                         << "Über";
        // The MO row's key is "globalstr.strhelp\x04Help", and the default text "Help" alone finds
        // it.
        QTest::newRow(order + "context stripped") << big << "globalstr.strhelp"
                                                  << "Help"
                                                  << "Hilfe";
        // An identifier that matches nothing still finds the plural row by its text. The result is
        // the first form, up to the NUL.
        QTest::newRow(order + "plural") << big << "x"
                                        << "Copied to clipboard"
                                        << "Kopiert";
        QTest::newRow(order + "empty translation") << big << "globalstr.strexit"
                                                   << "Exit"
                                                   << "(default)";
        // The row with context globalstr.strok but text "Not OK" is not found for the default
        // "OK", so an MO lookup goes by text and not by identifier.
        QTest::newRow(order + "identifier unused") << big << "globalstr.strok"
                                                   << "OK"
                                                   << "(default)";
    }
}

void TestCatalogue::moLookup() {
    QFETCH(bool, bigEndian);
    QFETCH(QString, identifier);
    QFETCH(QString, defaultText);
    QFETCH(QString, value);
    const auto catalogue = MoParse(view(moBuild(lookupMo, bigEndian)));
    QVERIFY(catalogue);
    QCOMPARE(valueOf(*catalogue, identifier, defaultText), value);
}

void TestCatalogue::poAndMoOfOneTranslationAgree() {
    // de.mo is msgfmt's compilation of de.po, whose entries carry their identifiers as context.
    const auto po = PoParse(view(fixture("de.po")));
    const auto mo = MoParse(view(fixture("de.mo")));
    QVERIFY(po && mo);
    int translated = 0;
    for (const TranslatableText* text : globalstr::all()) {
        const auto fromPo = po->Translate(text->identifier(), text->defaultText());
        // Both readers must also agree on which texts have no translation: nullopt equals nullopt.
        QCOMPARE(mo->Translate(text->identifier(), text->defaultText()), fromPo);
        translated += fromPo.has_value();
    }
    // Pins how many texts de.po translates, so an entry lost by both readers alike still fails the
    // test.
    QCOMPARE(translated, 17);
    QCOMPARE(po->Translate(globalstr::strabout.identifier(), "About"), std::optional<std::string>("Über"));
}

void TestCatalogue::acceptedPoForms_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("about");
    // Each row must give "Ü" for globalstr.strabout, or "(default)" where the text has no entry
    // for it.
    QTest::newRow("CR LF lines") << QByteArray("#: globalstr.strabout\r\nmsgid \"About\"\r\nmsgstr \"Ü\"\r\n")
                                 << "Ü";
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFmsgid \"About\"\nmsgstr \"Ü\"") << "Ü";
    QTest::newRow("no blank line between")
        << QByteArray("msgid \"X\"\nmsgstr \"Y\"\nmsgid \"About\"\nmsgstr \"Ü\"") << "Ü";
    QTest::newRow("indented, blanks around") << QByteArray("  msgid\t\"About\"  \n\tmsgstr \"Ü\" ") << "Ü";
    // \303\234 are the two UTF-8 bytes of Ü, written as octal escapes.
    QTest::newRow("octal UTF-8") << QByteArray("msgid \"About\"\nmsgstr \"\\303\\234\"") << "Ü";
    // The context matches the identifier without regard to case, even though the msgid no longer
    // equals the default text.
    QTest::newRow("mixed-case context, stale text")
        << QByteArray("msgctxt \"GlobalStr.StrAbout\"\nmsgid \"Abuot\"\nmsgstr \"Ü\"") << "Ü";
    QTest::newRow("empty file") << QByteArray() << "(default)";
    QTest::newRow("comments only") << QByteArray("# nothing\n#, fuzzy\n") << "(default)";
}

void TestCatalogue::acceptedPoForms() {
    QFETCH(QByteArray, text);
    QFETCH(QString, about);
    const auto catalogue = PoParse(view(text));
    QVERIFY(catalogue);
    QCOMPARE(valueOf(*catalogue, "globalstr.strabout", "About"), about);
}

// Any one of these faults rejects the whole file. Rows that add a fault after the good entry "ok"
// show that a valid entry does not save the file.
void TestCatalogue::malformedPoIsRejected_data() {
    QTest::addColumn<QByteArray>("text");
    const QByteArray ok = "msgid \"About\"\nmsgstr \"Ü\"\n";
    QTest::newRow("unterminated string") << QByteArray("msgid \"About\nmsgstr \"Ü\"");
    QTest::newRow("escaped closing quote") << QByteArray("msgid \"About\\\"\nmsgstr \"Ü\"");
    QTest::newRow("unknown escape") << QByteArray("msgid \"About\"\nmsgstr \"\\q\"");
    QTest::newRow("hex escape without digits") << QByteArray("msgid \"About\"\nmsgstr \"\\x\"");
    // Octal 777 is 511, more than a byte can hold.
    QTest::newRow("octal escape above a byte") << QByteArray("msgid \"About\"\nmsgstr \"\\777\"");
    QTest::newRow("text after the string") << QByteArray("msgid \"About\" x\nmsgstr \"Ü\"");
    QTest::newRow("two strings on a line") << QByteArray("msgid \"Ab\" \"out\"\nmsgstr \"Ü\"");
    QTest::newRow("continuation without keyword") << QByteArray("\"About\"\n") + ok;
    QTest::newRow("unknown keyword") << QByteArray("msgfoo \"x\"\n") + ok;
    QTest::newRow("keyword without string") << QByteArray("msgid\nmsgstr \"Ü\"");
    QTest::newRow("msgstr before msgid") << QByteArray("msgstr \"Ü\"\nmsgid \"About\"");
    QTest::newRow("msgid without msgstr") << ok + "msgid \"Help\"\n";
    QTest::newRow("context without msgid") << ok + "\nmsgctxt \"x\"\n";
    QTest::newRow("two msgid") << QByteArray("msgid \"About\"\nmsgid \"Help\"\nmsgstr \"Ü\"");
    QTest::newRow("two msgstr") << ok + "msgstr \"again\"\n";
    QTest::newRow("indexed msgstr without plural") << QByteArray("msgid \"About\"\nmsgstr[0] \"Ü\"");
    QTest::newRow("plain msgstr with plural") << QByteArray("msgid \"A\"\nmsgid_plural \"B\"\nmsgstr \"Ü\"");
    QTest::newRow("plural index twice")
        << QByteArray("msgid \"A\"\nmsgid_plural \"B\"\nmsgstr[0] \"x\"\nmsgstr[0] \"y\"");
    QTest::newRow("plural index not a number")
        << QByteArray("msgid \"A\"\nmsgid_plural \"B\"\nmsgstr[a] \"x\"");
    // The UTF-8 check covers the decoded bytes. Here C3 is a lead byte followed by "(", which is
    // not a continuation byte.
    QTest::newRow("invalid UTF-8 byte") << ok + "msgid \"Help\"\nmsgstr \"\xC3\x28\"\n";
    // C0 AF is an overlong two-byte encoding of "/".
    QTest::newRow("overlong UTF-8") << ok + "msgid \"Help\"\nmsgstr \"\xC0\xAF\"\n";
    // ED A0 80 encodes U+D800, a surrogate that UTF-8 may not carry.
    QTest::newRow("UTF-16 surrogate") << ok + "msgid \"Help\"\nmsgstr \"\xED\xA0\x80\"\n";
    // The escape yields a lone lead byte, so the text is checked after escapes are decoded.
    QTest::newRow("invalid UTF-8 by escape") << ok + "msgid \"Help\"\nmsgstr \"\\303\"\n";
    QTest::newRow("Latin-1 file") << QByteArray("msgid \"About\"\nmsgstr \"\xDC\"");
    const QByteArray entry = "msgid \"a\"\nmsgstr \"b\"\n";
    // One entry more than catalogueEntriesMax, while each entry is valid on its own.
    QTest::newRow("more entries than allowed") << entry.repeated(qsizetype(catalogueEntriesMax) + 1);
    // A single "#:" line with catalogueEntriesMax + 1 references, so references count against a
    // limit without any entry.
    QTest::newRow("more references than allowed")
        << "#:" + QByteArray(" r").repeated(qsizetype(catalogueEntriesMax) + 1);
}

void TestCatalogue::malformedPoIsRejected() {
    QFETCH(QByteArray, text);
    QVERIFY(!PoParse(view(text)));
}

void TestCatalogue::hostileMoIsRejected_data() {
    QTest::addColumn<QByteArray>("bytes");
    // A valid two-row file that each row below changes in a single place.
    const QByteArray good = moBuild({{"About", "Über"}, {"Help", "Hilfe"}});
    // 28 is the length word of the first original. 28 + 16 is the start of the translations table
    // when there are two rows.
    const qsizetype firstOriginal = 28, firstTranslation = 28 + 16;
    // Copies the good file and overwrites one little-endian word, so each row differs from a valid
    // file in just that word.
    auto patched = [&](qsizetype offset, quint32 value) {
        QByteArray bytes = good;
        wordPut(bytes, offset, value, false);
        return bytes;
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header cut short") << good.left(27);
    // Cuts inside the tables, which run up to 60.
    QTest::newRow("tables cut short") << good.left(40);
    QTest::newRow("strings cut short") << good.left(good.size() - 3);
    QTest::newRow("msgfmt file cut in half") << fixture("de.mo").left(700);
    QTest::newRow("wrong magic") << patched(0, 0x12345678);
    QTest::newRow("revision 2.0") << patched(4, 0x00020000);
    // Tables of 8 × 0xFFFFFFFF bytes each, far beyond the file.
    QTest::newRow("count in the billions") << patched(8, 0xFFFFFFFF);
    // A count of 5 instead of 2 stretches both tables, still at their offsets for two rows, over
    // the strings and past the file's end.
    QTest::newRow("count just past the tables") << patched(8, 5);
    QTest::newRow("originals table past end") << patched(12, quint32(good.size()));
    // The table end would be 0xFFFFFFF8 + 16 = 0x1_0000_0008, which wraps to 8 in 32-bit
    // arithmetic.
    QTest::newRow("translations table near 4 GiB") << patched(16, 0xFFFFFFF8);
    QTest::newRow("string offset past end") << patched(firstOriginal + 4, quint32(good.size() + 1));
    QTest::newRow("string length past end") << patched(firstTranslation, quint32(good.size()));
    // The strings start at 60, and 0xFFFFFFF0 + 60 = 0x1_0000_002C, which wraps to 44 in 32 bits
    // and so seems to lie inside the file.
    QTest::newRow("offset plus length wraps") << patched(firstOriginal, 0xFFFFFFF0);
    // The byte FF never occurs in UTF-8.
    QTest::newRow("invalid UTF-8") << moBuild({{"About", "\xFF"}});
    // Only the magic says big-endian. Every other word, read in that order, changes size: the
    // count 2 becomes 0x02000000.
    QTest::newRow("big-endian magic, little-endian rest") << [&] {
        QByteArray bytes = good;
        wordPut(bytes, 0, 0x950412de, true);
        return bytes;
    }();
}

void TestCatalogue::hostileMoIsRejected() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!MoParse(view(bytes)));
}

void TestCatalogue::applyResetsEveryTextFirst() {
    const auto de = PoParse(view(fixture("de.po")));
    QVERIFY(de);
    // globalstr::stra1 is "stale" on purpose. It can only come back as "A1" if applying first
    // resets every text to its default.
    globalstr::stra1.set("stale");
    CatalogueApply(*de, globalstr::all());
    QCOMPARE(globalstr::strabout.value(), "Über");
    QCOMPARE(globalstr::strinfomation.value(), "Information");
    QCOMPARE(globalstr::stra1.value(), "A1");

    // A later catalogue without these entries (here: none at all) gives the defaults back.
    CatalogueApply(Catalogue(), globalstr::all());
    // Applying an empty catalogue leaves every text at its default, because of the reset.
    for (const TranslatableText* text : globalstr::all())
        QCOMPARE(text->value(), text->defaultText());
}

void TestCatalogue::oversizedFileIsNotRead() {
    TestTemporaryDir dir;
    const QString path = dir.filePath("big.po");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray entry = "msgid \"About\"\nmsgstr \"Ü\"\n";
    QVERIFY(file.write(entry) == entry.size());
    // entry.size() bytes, plus the 1 byte of '#', plus the rest, come to exactly
    // catalogueFileSizeMax. The bytes after '#' are a PO comment, so the file stays valid.
    QVERIFY(file.write('#' + QByteArray(qsizetype(catalogueFileSizeMax) - entry.size() - 1, 'x')) > 0);
    // Flushes the bytes to disk so that CatalogueRead, which opens the path itself, sees the full
    // size.
    file.flush();
    QVERIFY(CatalogueRead(path.toStdString(), CatalogueFormat::Po)); // exactly the limit is read
    QVERIFY(file.write("\n") == 1);
    file.close();
    // One byte over the limit rejects the file, though its content is still valid PO.
    QVERIFY(!CatalogueRead(path.toStdString(), CatalogueFormat::Po));
    QVERIFY(!CatalogueRead(dir.filePath("missing.po").toStdString(), CatalogueFormat::Po));
}

// The template is passed straight to the PO reader, so it has to be PO that the reader accepts.
void TestCatalogue::templateTranslatesNothing() {
    // Every text is in the template, found by its identifier with its exact default (line ends, tabs).
    const auto pot = PoParse(PoTemplateWrite(globalstr::all(), "1.2.3"));
    QVERIFY(pot);
    QCOMPARE(pot->entries().size(), globalstr::all().size() + 1);
    for (const TranslatableText* text : globalstr::all()) {
        const auto entry =
            std::find_if(pot->entries().begin(), pot->entries().end(),
                         [&](const CatalogueEntry& e) { return e.context == text->identifier(); });
        QVERIFY(entry != pot->entries().end());
        // Each text has exactly one reference, its own identifier, and its exact default text as
        // msgid.
        QCOMPARE(entry->references, std::vector<std::string>{text->identifier()});
        QCOMPARE(entry->original, text->defaultText());
        // A template's empty msgstr counts as untranslated, so even a found entry gives nothing.
        QVERIFY(!pot->Translate(text->identifier(), text->defaultText()));
    }
}

void TestCatalogue::committedTemplateIsCurrent() {
    // po/segrix.pot is regenerated with "cmake --build <dir> --target pot" when a text changes.
    QFile file(QStringLiteral(SEGRIX_SOURCE_DIR "/po/segrix.pot"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte with the build's version, so any change to a text or to the writer
    // fails until the file is regenerated.
    QCOMPARE(file.readAll().toStdString(), PoTemplateWrite(globalstr::all(), SEGRIX_VERSION));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"

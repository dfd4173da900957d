// The table of translatable texts: names, identifiers and defaults, the notice and licence texts that are
// embedded from src/shell/licences/, lookup by identifier and reset.
#include "shell/globalstr.h"

#include <algorithm>

#include <QSet>
#include <QStringList>
#include <QTest>

// Q_DECLARE_METATYPE lets const TranslatableText* serve as a QTest data column, which addColumn
// and QFETCH in longTextsUseCrLf need.
Q_DECLARE_METATYPE(const TranslatableText*)

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QStringList crLfLines(const std::string& text) {
    return qs(text).split(QStringLiteral("\r\n"));
}

// Table cells hold the texts as const pointers.
const TranslatableText* cell(const TranslatableText& text) {
    // The table keeps the address of the global entry, so the row tests that object itself.
    return &text;
}
const TranslatableText* const none = nullptr;

} // namespace

class TestGlobalStr : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsAtDefaults();
    void namesAndIdentifiers();
    void shortDefaults_data();
    void shortDefaults();
    void longTextsUseCrLf_data();
    void longTextsUseCrLf();
    void licenceTextsAreReflowed();
    void copyrightNoticeShape();
    void resetAllRestoresDefaults();
    void cleanup();
};

// QtTest calls cleanup after every test function and data row, so texts set by one test are back
// at their defaults for the next.
void TestGlobalStr::cleanup() {
    globalstr::resetAll();
}

// Must run first: nothing in this process has set a value yet.
void TestGlobalStr::startsAtDefaults() {
    // QtTest runs the slots in declared order, so this one sees the state at process start, which
    // later resets by cleanup would hide.
    for (const TranslatableText* text : globalstr::all())
        QCOMPARE(text->value(), text->defaultText());
}

void TestGlobalStr::namesAndIdentifiers() {
    const auto texts = globalstr::all();
    QCOMPARE(texts.size(), size_t(65));
    QSet<QString> identifiers;
    for (const TranslatableText* text : texts) {
        const std::string& identifier = text->identifier();
        QVERIFY2(identifier.starts_with("globalstr.str"), identifier.c_str());
        identifiers.insert(qs(identifier));
        // Bytes are read as unsigned char because, with a signed char, a UTF-8 byte such as 0xC3
        // would be negative and pass c < 0x80.
        for (unsigned char c : text->defaultText())
            QVERIFY2(c < 0x80, identifier.c_str()); // every default is plain ASCII
    }
    // 65 distinct identifiers for 65 entries means no two entries share an identifier.
    QCOMPARE(identifiers.size(), 65);
    // The order of the table: pin numbers first, the About window's licence texts last.
    QCOMPARE(texts.front(), &globalstr::str0);
    // str0 to str18 take indexes 0 to 18, so stra1 is the twentieth entry, at index 19.
    QCOMPARE(texts[19], &globalstr::stra1);
    QCOMPARE(texts.back(), &globalstr::strlcllgpltext);
}

void TestGlobalStr::shortDefaults_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("defaultText");
    // Rows "str0" to "str18", each with its own number as text for its default.
    for (int n = 0; n <= 18; ++n)
        QTest::addRow("str%d", n) << QStringLiteral("str%1").arg(n) << QString::number(n);
    // These 41 named rows plus the 19 numbered ones make 60; with the five long texts of
    // longTextsUseCrLf, that reaches the 65 entries that namesAndIdentifiers counts.
    const char* const rows[][2] = {
        {"stra1", "A1"},
        {"stra2", "A2"},
        {"strb", "B"},
        {"strc", "C"},
        {"strd1", "D1"},
        {"strd2", "D2"},
        {"stre", "E"},
        {"strf", "F"},
        {"strg1", "G1"},
        {"strg2", "G2"},
        {"strh", "H"},
        {"strj", "J"},
        {"strk", "K"},
        {"strl", "L"},
        {"strm", "M"},
        {"strn", "N"},
        {"strdp1", "DP1"},
        {"strdp2", "DP2"},
        {"strcc", "CC"},
        {"strca", "CA"},
        {"strsegmentnum", "Segment Num"},
        {"strconfigure", "Configure"},
        {"strpinmapping", "Pin Mapping"},
        {"strlabels", "Labels"},
        {"strdisplayall", "Display All"},
        {"strcode", "Code"},
        {"strresetsetting", "Reset Setting"},
        {"strfile", "File"},
        {"strload", "Load"},
        {"strsave", "Save"},
        {"strexit", "Exit"},
        {"strhelp", "Help"},
        {"strabout", "About"},
        {"strinfomation", "Infomation"}, // sic: the program's own spelling
        {"strcopiedtoclipboard", "Copied to clipboard"},
        {"strok", "OK"},
        {"strtpll", "Third Party Library Licenses"},
        {"strlcl", "Qt"},
        {"strlcllgpl", "Qt LGPL"},
        {"strrtl", "libstdc++"},
        {"strrtllgpl", "libstdc++ GPL"},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void TestGlobalStr::shortDefaults() {
    QFETCH(QString, name);
    QFETCH(QString, defaultText);
    const auto texts = globalstr::all();
    // Searches by the full identifier, "globalstr." plus the row's name, for example
    // "globalstr.strb".
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const TranslatableText* t) {
        return qs(t->identifier()) == "globalstr." + name;
    });
    // Checked before *found is read, so a missing name fails the row instead of dereferencing
    // end().
    QVERIFY(found != texts.end());
    const TranslatableText* text = *found;
    QCOMPARE(qs(text->identifier()), "globalstr." + name);
    QCOMPARE(qs(text->defaultText()), defaultText);
    // The value matches the default as well, since either nothing has set it or cleanup has reset
    // it.
    QCOMPARE(qs(text->value()), defaultText);
}

void TestGlobalStr::longTextsUseCrLf_data() {
    QTest::addColumn<const TranslatableText*>("text");
    QTest::addColumn<QString>("mustContain");
    QTest::newRow("copyright notice") << cell(globalstr::strcopyrighttext) << QStringLiteral("Segrix");
    QTest::newRow("Qt notice") << cell(globalstr::strlclmodifiedlgpl)
                               << QStringLiteral("GNU Lesser General Public License, version 3");
    QTest::newRow("Qt licence")
        << cell(globalstr::strlcllgpltext)
        << QStringLiteral("\t\tGNU LESSER GENERAL PUBLIC LICENSE\r\n\t\t\tVersion 3, 29 June 2007");
    QTest::newRow("libstdc++ notice") << cell(globalstr::strrtlmodifiedlgpl)
                                      << QStringLiteral("GCC Runtime Library Exception, version 3.1");
    QTest::newRow("libstdc++ licence")
        << cell(globalstr::strrtllgpltext)
        << QStringLiteral("\t\t\tGNU GENERAL PUBLIC LICENSE\r\n\t\t\tVersion 3, 29 June 2007");
}

void TestGlobalStr::longTextsUseCrLf() {
    QFETCH(const TranslatableText*, text);
    QFETCH(QString, mustContain);
    const QString value = qs(text->defaultText());
    QVERIFY(value.contains(mustContain));
    QVERIFY(value.contains(QStringLiteral("\r\n")));
    // Once every CRLF pair is removed, any CR or LF that remains stood alone, so a text that mixes
    // line endings fails here.
    QString withoutCrLf = value;
    withoutCrLf.remove(QStringLiteral("\r\n"));
    QVERIFY2(!withoutCrLf.contains(QLatin1Char('\n')), "bare LF");
    QVERIFY2(!withoutCrLf.contains(QLatin1Char('\r')), "bare CR");
    // No line may end with a space before its CRLF.
    QVERIFY2(!value.contains(QStringLiteral(" \r\n")), "trailing blank");
}

// One paragraph per line, paragraphs apart by an empty line, tabs where the published text indents.
void TestGlobalStr::licenceTextsAreReflowed() {
    const QStringList lgpl = crLfLines(globalstr::strlcllgpltext.defaultText());
    QVERIFY(lgpl.contains(QStringLiteral(
        "\tThis version of the GNU Lesser General Public License incorporates the terms and conditions of "
        "version 3 of the GNU General Public License, supplemented by the additional permissions listed "
        "below.")));
    QVERIFY(
        lgpl.contains(QStringLiteral("\t\tb) under the GNU GPL, with none of the additional permissions of "
                                     "this License applicable to that copy.")));
    // The last line is a paragraph rather than empty, so the licence text does not end with CRLF.
    QCOMPARE(lgpl.last(),
             QStringLiteral("\tIf the Library as you received it specifies that a proxy can decide "
                            "whether future versions of the GNU Lesser General Public License shall "
                            "apply, that proxy's public statement of acceptance of any version is "
                            "permanent authorization for you to choose that version for the Library."));

    const QStringList gpl = crLfLines(globalstr::strrtllgpltext.defaultText());
    // indexOf gives -1 when the line is absent, and > 0 also rejects it as the first line.
    const qsizetype exception = gpl.indexOf(QStringLiteral("GCC RUNTIME LIBRARY EXCEPTION"));
    QVERIFY(exception > 0);
    const qsizetype endOfTerms = gpl.indexOf(QStringLiteral("\t\t\tEND OF TERMS AND CONDITIONS"));
    // The exception must come after the licence's end of terms.
    QVERIFY(endOfTerms > 0 && endOfTerms < exception);
    // The exception opens with its heading, an empty line, the version line and another empty
    // line, one line each.
    QCOMPARE(gpl.mid(exception, 4), QStringList({QStringLiteral("GCC RUNTIME LIBRARY EXCEPTION"), QString(),
                                                 QStringLiteral("Version 3.1, 31 March 2009"), QString()}));
    QCOMPARE(gpl.last(),
             QStringLiteral("The availability of this Exception does not imply any general presumption "
                            "that third-party software is unaffected by the copyleft requirements of "
                            "the license of GCC."));

    // A non-empty first line and no two empty lines in a row mean the text neither starts with a
    // blank line nor separates paragraphs by more than one.
    for (const QStringList* lines : {&lgpl, &gpl}) {
        QVERIFY(!lines->first().isEmpty());
        for (qsizetype i = 1; i < lines->size(); ++i)
            QVERIFY2(!(lines->at(i).isEmpty() && lines->at(i - 1).isEmpty()), "two empty lines in a row");
    }
}

void TestGlobalStr::copyrightNoticeShape() {
    const QStringList lines = crLfLines(globalstr::strcopyrighttext.defaultText());
    // Nine elements: five empty lines, three contact lines, and a final empty element because the
    // notice ends with CRLF.
    QCOMPARE(lines.size(), 9);
    for (int i = 0; i < 5; ++i)
        QVERIFY2(lines[i].isEmpty(), qPrintable(QString::number(i + 1)));
    for (int i = 5; i < 8; ++i)
        QVERIFY2(!lines[i].trimmed().isEmpty(), qPrintable(QString::number(i + 1)));
    QVERIFY(lines[8].isEmpty());
    // Contact lines name the project, not a person, and carry no address.
    const QString contact = lines.mid(5, 3).join(QLatin1Char('\n'));
    QVERIFY(contact.contains(QStringLiteral("Segrix")));
    QVERIFY(!contact.contains(QLatin1Char('@')));
    QVERIFY(!contact.contains(QStringLiteral("://")));
}

void TestGlobalStr::resetAllRestoresDefaults() {
    // Each value becomes "x" plus its own identifier, which differs for every entry.
    for (TranslatableText* text : globalstr::all())
        text->set("x" + text->identifier());
    QCOMPARE(globalstr::strinfomation.value(), std::string("xglobalstr.strinfomation"));
    // set changes the value but leaves the default as it was.
    QCOMPARE(globalstr::strinfomation.defaultText(), std::string("Infomation"));

    // reset affects one entry only: stra1 returns to "A1" while stra2 keeps its set value.
    globalstr::stra1.reset();
    QCOMPARE(globalstr::stra1.value(), std::string("A1"));
    QCOMPARE(globalstr::stra2.value(), std::string("xglobalstr.stra2"));

    // resetAll then restores every entry at once.
    globalstr::resetAll();
    for (const TranslatableText* text : globalstr::all())
        QCOMPARE(text->value(), text->defaultText());
}

QTEST_GUILESS_MAIN(TestGlobalStr)
#include "tst_globalstr.moc"

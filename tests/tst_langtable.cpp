// The language table: which codes the program supports, their LCIDs and locales, and the reading direction.
#include "platform/langtable.h"

#include <QTest>

class TestLangTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lcidOfCode_data();
    void lcidOfCode();
    void unsupportedCodeRaises_data();
    void unsupportedCodeRaises();
    void everyLcidHasALocaleOfItsOwnLanguage();
    void readingDirection_data();
    void readingDirection();
};

// Some codes match the table only as a whole, whichever separator they use. Every other code is
// looked up by its language part. pt_BR_x does not match the pt_BR row as a whole, so it falls
// back to pt and gets pt_PT's LCID, 0x0816.
void TestLangTable::lcidOfCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<uint>("lcid");
    // Whole-code rows.
    QTest::newRow("zh_CN") << "zh_CN" << 0x0804u;
    QTest::newRow("zh_TW") << "zh_TW" << 0x0404u;
    QTest::newRow("pt_BR") << "pt_BR" << 0x0416u;
    QTest::newRow("zh-cn whole") << "zh-cn" << 0x0804u;
    QTest::newRow("zh-tw whole") << "zh-tw" << 0x0404u;
    // Language rows, found by the part before the first "_".
    QTest::newRow("pt_PT") << "pt_PT" << 0x0816u;
    QTest::newRow("de_AT") << "de_AT" << 0x0407u;
    QTest::newRow("en_GB") << "en_GB" << 0x0409u;
    QTest::newRow("ja_JP") << "ja_JP" << 0x0411u;
    QTest::newRow("bg_BG") << "bg_BG" << 0x0402u;
    QTest::newRow("zh_HK") << "zh_HK" << 0x0804u;
    QTest::newRow("he_IL") << "he_IL" << 0x040Du;
    QTest::newRow("de alone") << "de" << 0x0407u;
    QTest::newRow("only first underscore cuts") << "pt_BR_x" << 0x0816u;
    // Case does not matter.
    QTest::newRow("ZH_cn") << "ZH_cn" << 0x0804u;
    QTest::newRow("Zh_Cn") << "Zh_Cn" << 0x0804u;
    QTest::newRow("PT_br") << "PT_br" << 0x0416u;
}

void TestLangTable::lcidOfCode() {
    QFETCH(QString, code);
    QFETCH(uint, lcid);
    QCOMPARE(GetLCIDFromLangCode(code.toStdString()), lcid);
}

// A dash does not split a code. zh-HK is not a whole-code row, and it is looked up as the language
// "zh-hk", which has no row.
void TestLangTable::unsupportedCodeRaises_data() {
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("ko_KR") << QByteArray("ko_KR");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("zh-HK: dash does not cut") << QByteArray("zh-HK");
    QTest::newRow("de-DE: dash does not cut") << QByteArray("de-DE");
    QTest::newRow("fa_IR right-to-left but unsupported") << QByteArray("fa_IR");
    QTest::newRow("leading underscore") << QByteArray("_DE");
    // Only A to Z are lower-cased: a non-ASCII byte never matches, and is reported as passed.
    QTest::newRow("non-ASCII") << QByteArray("d\xC3\xA9_DE");
}

// The message holds the code byte for byte as it was passed. Reaching QFAIL means the call
// returned instead of raising.
void TestLangTable::unsupportedCodeRaises() {
    QFETCH(QByteArray, code);
    const std::string expected =
        "Language \"" + code.toStdString() + "\" not supported. Please add to GetLCIDFromLangCode.";
    try {
        GetLCIDFromLangCode(code.toStdString());
        QFAIL("no exception");
    } catch (const std::runtime_error& e) {
        QCOMPARE(std::string(e.what()), expected);
    }
}

// Each LCID the table gives must have a locale name, and that name must lead back through the
// table to the same LCID, so format settings never change the language.
void TestLangTable::everyLcidHasALocaleOfItsOwnLanguage() {
    // Each locale that the format settings load must lead back to the same LCID.
    for (const char* code : {"ar", "bg", "ca", "cs", "de",    "en", "es", "fi", "fr", "he", "hu",
                             "it", "ja", "pl", "pt", "pt_br", "ru", "tr", "uk", "lt", "zh", "zh_tw"}) {
        const LCID lcid = GetLCIDFromLangCode(code);
        const std::string locale = LocaleNameFromLCID(lcid);
        QVERIFY2(!locale.empty(), code);
        QCOMPARE(GetLCIDFromLangCode(locale), lcid);
    }
    // An LCID with no locale name gives an empty string rather than an exception.
    QCOMPARE(LocaleNameFromLCID(0x0412), std::string());
}

// The language part is the text before the first dash or, when there is no dash, before the first
// underscore, matched without regard to case. In ar_SA-x the part before the dash is ar_SA, which
// is not a right-to-left language, so the row is false. In ara_SA the part is ara, and a code that
// merely starts with ar does not count.
void TestLangTable::readingDirection_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("ar_SA") << "ar_SA" << true;
    QTest::newRow("he_IL") << "he_IL" << true;
    QTest::newRow("fa_IR") << "fa_IR" << true;
    QTest::newRow("AR-EG") << "AR-EG" << true;
    QTest::newRow("ur") << "ur" << true;
    QTest::newRow("dash cuts before underscore") << "yi-x_y" << true;
    QTest::newRow("en_US") << "en_US" << false;
    QTest::newRow("zh_CN") << "zh_CN" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("underscore ignored after dash") << "ar_SA-x" << false;
    QTest::newRow("no prefix match") << "ara_SA" << false;
}

void TestLangTable::readingDirection() {
    QFETCH(QString, code);
    QFETCH(bool, rightToLeft);
    QCOMPARE(IsRTLLang(code.toStdString()), rightToLeft);
}

QTEST_GUILESS_MAIN(TestLangTable)
#include "tst_langtable.moc"

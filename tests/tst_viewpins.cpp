// The pin fields in the window: typing limits, which fields each display type enables, the red labels of
// the pin check and the copy of the pin numbers into the strokes, and the polarity buttons.
#include "viewfixture.h"

#include "editor/displaytype.h"

#include <QClipboard>
#include <QGuiApplication>

class TestViewPins : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typing_data();
    void typing();
    void programTextIsNotLimited();
    void enabledFieldsFollowType_data();
    void enabledFieldsFollowType();
    void noTypeSelected();
    void defaultPinsFlag_data();
    void defaultPinsFlag();
    void duplicatesAndEmpties();
    void disabledFieldsAreLeftAlone();
    void disabledPanelLeavesFieldsIn();
    void pinsReachTheCode();
    void polarity();
};

// Typing and pasting are judged change by change, whatever text the field held before: a change may add
// digits only, up to two characters; taking characters away is always allowed.
void TestViewPins::typing_data() {
    QTest::addColumn<QString>("before"); // set by the program, as a settings file would
    QTest::addColumn<QString>("typed");  // "\b" is Backspace
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("two digits")                           << ""    << "12"     << false << "12";
    QTest::newRow("third digit refused")                  << ""    << "123"    << false << "12";
    QTest::newRow("letter refused")                       << ""    << "a"      << false << "";
    QTest::newRow("digit then letter")                    << ""    << "4x"     << false << "4";
    QTest::newRow("sign refused")                         << ""    << "-1"     << false << "1";
    QTest::newRow("leading zero")                         << ""    << "08"     << false << "08";
    QTest::newRow("second digit after one")               << "5"   << "67"     << false << "56";
    QTest::newRow("letter after a restored letter text")  << "abc" << "x"      << false << "abc";
    QTest::newRow("digit after a restored letter text")   << "abc" << "9"      << false << "abc";
    QTest::newRow("digit after a restored long number")   << "123" << "4"      << false << "123";
    QTest::newRow("deleting from a restored long number") << "123" << "\b"     << false << "12";
    QTest::newRow("deleting then typing again")           << "123" << "\b\b4"  << false << "14";
    QTest::newRow("pasted digits")                        << ""    << "42"     << true  << "42";
    QTest::newRow("pasted letters")                       << ""    << "4x"     << true  << "";
    QTest::newRow("pasted past two characters")           << "1"   << "23"     << true  << "1";
    QTest::newRow("pasted onto a restored text")          << "abc" << "4"      << true  << "abc";
    // clang-format on
}

void TestViewPins::typing() {
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    ViewFixture f;
    QLineEdit* a1 = f.edit("A1");
    a1->setText(before);
    if (pasted) {
        QGuiApplication::clipboard()->setText(typed);
        QTest::keySequence(a1, QKeySequence::Paste);
    } else {
        QTest::keyClicks(a1, typed);
    }
    QCOMPARE(a1->text(), shown);
}

// A settings file can bring any text; the window shows it unchanged and the check deals with it.
void TestViewPins::programTextIsNotLimited() {
    ViewFixture f;
    f.edit("A1")->setText("65536");
    QCOMPARE(f.edit("A1")->text(), QString("65536"));
    f.edit("B")->setText("x");
    f.tick(); // no failure on a text that is not a number
    QVERIFY(f.isRed("B"));
    QVERIFY(f.isRed("A1")); // above SegMax
}

void TestViewPins::enabledFieldsFollowType_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("segMax");
    for (const DisplayType& type : DisplayTypes)
        QTest::addRow("%d segments", type.Segments) << QString("Seg%1").arg(type.Segments) << type.SegMax;
}

void TestViewPins::enabledFieldsFollowType() {
    QFETCH(QString, button);
    QFETCH(int, segMax);
    ViewFixture f;
    // Through 16 segments first, so that the fields are switched both ways on the way.
    f.radio("Seg16")->setChecked(true);
    f.radio(button)->setChecked(true);
    QCOMPARE(Seg.SegMax, segMax);
    QStringList expected;
    for (std::string_view s : EnabledPinSuffixes(segMax))
        expected << QString::fromLatin1(s.data(), s.size());
    for (const QString& s : AllPinSuffixes) {
        QCOMPARE(f.edit(s)->isEnabled(), expected.contains(s));
        QCOMPARE(f.label(s)->isEnabled(), expected.contains(s));
    }
}

// Possible from a settings file: every field takes input and the previous type stays in force.
void TestViewPins::noTypeSelected() {
    ViewFixture f;
    f.radio("Seg15")->setChecked(true);
    QRadioButton* seg15 = f.radio("Seg15");
    seg15->setAutoExclusive(false);
    seg15->setChecked(false);
    seg15->setAutoExclusive(true);
    QCOMPARE(Seg.SegMax, 14);
    for (const QString& s : AllPinSuffixes)
        QVERIFY2(f.edit(s)->isEnabled() && f.label(s)->isEnabled(), qPrintable(s));
}

void TestViewPins::defaultPinsFlag_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("red");
    QTest::newRow("7: A1 above 6") << "Seg7" << QStringList{"A1"};
    QTest::newRow("8") << "Seg8" << QStringList{};
    QTest::newRow("15") << "Seg15" << QStringList{};
    QTest::newRow("16: A2 above 15") << "Seg16" << QStringList{"A2"};
    QTest::newRow("17") << "Seg17" << QStringList{};
    QTest::newRow("18") << "Seg18" << QStringList{};
}

void TestViewPins::defaultPinsFlag() {
    QFETCH(QString, button);
    QFETCH(QStringList, red);
    ViewFixture f;
    f.radio(button)->setChecked(true);
    f.tick();
    for (const QString& s : AllPinSuffixes)
        if (f.edit(s)->isEnabled())
            QVERIFY2(f.isRed(s) == red.contains(s), qPrintable(s));
}

void TestViewPins::duplicatesAndEmpties() {
    ViewFixture f;
    f.edit("B")->setText("8");
    f.edit("C")->setText("08");
    f.edit("E")->clear();
    f.tick();
    QVERIFY(f.isRed("B"));
    QVERIFY(f.isRed("C"));
    QVERIFY(f.isRed("E"));
    QVERIFY(!f.isRed("A1"));
    QCOMPARE(Seg.Strokes[8].Pin, -1); // E's row
    QCOMPARE(Seg.Strokes[3].Pin, 8);  // B's row, flagged but copied all the same
    QCOMPARE(Seg.Strokes[4].Pin, 8);

    // Mended fields go back to the default colour at the next tick.
    f.edit("B")->setText("6");
    f.edit("C")->setText("5");
    f.edit("E")->setText("3");
    f.tick();
    for (const char* s : {"B", "C", "E"})
        QVERIFY2(!f.isRed(s), s);
}

// The check and the update see enabled fields only; a red label keeps its colour while its field is off.
void TestViewPins::disabledFieldsAreLeftAlone() {
    ViewFixture f;
    f.radio("Seg16")->setChecked(true);
    f.tick();
    QVERIFY(f.isRed("A2"));
    f.edit("N")->setText("7"); // N is disabled on 8 segments: no clash with A1 there
    f.radio("Seg8")->setChecked(true);
    f.tick();
    QVERIFY(!f.isRed("A1"));
    QVERIFY(f.isRed("A2"));
    QCOMPARE(Seg.Strokes[18].Pin, 8); // N's row kept the pin of the last 16-segment tick
}

// A field counts by its own Enabled flag; a disabled panel around it does not take it out.
void TestViewPins::disabledPanelLeavesFieldsIn() {
    ViewFixture f;
    for (const QString& suffix : AllPinSuffixes)
        f.edit(suffix)->parentWidget()->setEnabled(false);
    f.edit("A1")->setText("9"); // above 7
    f.edit("N")->setText("6");  // N itself is disabled on 8 segments: no clash with B
    f.tick();
    QVERIFY(f.isRed("A1"));
    QVERIFY(!f.isRed("B"));
    QCOMPARE(Seg.Strokes[0].Pin, 9); // A1's row
}

void TestViewPins::pinsReachTheCode() {
    ViewFixture f;
    f.edit("A1")->setText("8"); // outside the 8 bits shown
    f.press({109, 40});
    f.tick();
    QCOMPARE(f.code()->text(), QString("0x00"));
    f.edit("A1")->setText("3"); // shared with E, which comes later and is unlit
    f.tick();
    QCOMPARE(f.code()->text(), QString("0x00"));
    f.edit("E")->setText("2");
    f.edit("F")->setText("1");
    f.edit("G1")->setText("0");
    f.edit("DP1")->setText("");
    f.tick();
    QCOMPARE(f.code()->text(), QString("0x08"));
}

void TestViewPins::polarity() {
    ViewFixture f;
    f.radio("CA")->setChecked(true);
    QCOMPARE(Seg.Polarity, 1);
    f.tick();
    QCOMPARE(f.code()->text(), QString("0xFF"));
    f.radio("CC")->setChecked(true);
    QCOMPARE(Seg.Polarity, 0);
    // Neither button: common anode.
    QRadioButton* cc = f.radio("CC");
    cc->setAutoExclusive(false);
    cc->setChecked(false);
    QCOMPARE(Seg.Polarity, 1);
}

QTEST_MAIN(TestViewPins)
#include "tst_viewpins.moc"

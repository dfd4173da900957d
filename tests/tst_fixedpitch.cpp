// The texts that the windows set in "Monospace", under a system language that no fixed-pitch font of the
// machine covers: they keep a fixed-pitch font, and the headings, sized for one, show their whole text.
#include "testenvironment.h"
#include "viewfixture.h"

#include "about/about.h"

#include <QFontMetrics>

namespace {

// Fixed pitch as the text comes out: a narrow and a wide letter take the same room. QFontInfo::fixedPitch
// would go by the spacing that the font declares, which some fixed-pitch fonts leave out.
bool FixedPitch(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('M'));
}

const QStringList Headings = {"Label_SegMentNum", "Label_Configure", "Label_PinMapping", "Label_Labels",
                              "Label_Code"};

} // namespace

class TestFixedPitch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editorTexts_data();
    void editorTexts();
    void headingsShowTheirWholeText();
    void aboutTexts();
};

void TestFixedPitch::editorTexts_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : Headings)
        QTest::newRow(qPrintable(name)) << name;
    // One of each other kind of control that the window sets in "Monospace".
    for (const char* name : {"RadioButton_Seg7", "RadioButton_CC", "CheckBox_Labels", "Button_ResetSetting",
                             "Label_Code_Result", "Label_A1", "Edit_DP1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFixedPitch::editorTexts() {
    QFETCH(QString, name);
    ViewFixture f;
    const QFont font = f.child<QWidget>(name)->font();
    QVERIFY2(FixedPitch(font), qPrintable(QFontInfo(font).family()));
}

void TestFixedPitch::headingsShowTheirWholeText() {
    ViewFixture f;
    for (const QString& name : Headings) {
        const QLabel* heading = f.child<QLabel>(name);
        const int needed = QFontMetrics(heading->font()).horizontalAdvance(heading->text());
        QVERIFY2(needed <= heading->contentsRect().width(),
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3 pixels of %4")
                                .arg(name, heading->text())
                                .arg(needed)
                                .arg(heading->contentsRect().width())));
    }
}

void TestFixedPitch::aboutTexts() {
    TFormAbout about(nullptr);
    for (const char* name : {"Label_AppName", "Label_AppVersion"})
        QVERIFY2(FixedPitch(about.findChild<QLabel*>(name)->font()), name);
}

int main(int argc, char* argv[]) {
    // A system language that no fixed-pitch font of the machine has the letters of, with this machine's
    // fonts as with only DejaVu; read once, as the application starts.
    TestLocalePin("he_IL.UTF-8");
    QApplication app(argc, argv);
    TestFixedPitch test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fixedpitch.moc"

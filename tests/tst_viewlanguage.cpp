// The editor on a system whose language the language table lacks: the create handler's language set-up
// fails and is reported, ticks arrive while the report is open, and the editor still works afterwards in
// the default texts.
#include "viewfixture.h"

#include "platform/errorreport.h"

#include <QApplication>

namespace {

// Answers OK after keeping the report open long enough for the refresh timer to tick, as it does under
// the real dialog's nested loop.
struct SlowReporter : ErrorReporter {
    QStringList reports;
    ErrorChoice Ask(const QString&, const QString& text) override {
        reports << text.section("\r\n", 0, 0);
        QTest::qWait(350);
        return ErrorChoice::Ignore;
    }
};

} // namespace

class TestViewLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failedLanguageLeavesAWorkingEditor();
};

void TestViewLanguage::failedLanguageLeavesAWorkingEditor() {
    SlowReporter reporter;
    ErrorReporterSet(&reporter);
    {
        ViewFixture f(false);
        QCOMPARE(reporter.reports,
                 QStringList("Language \"ko_KR\" not supported. Please add to GetLCIDFromLangCode."));
        QCOMPARE(f.code()->text(), QString("0x00")); // the timer ticked during the report...
        QVERIFY(Bmp.isNull());                       // ...and drew nothing
        QVERIFY(CurLang.empty());
        QCOMPARE(Seg.Strokes[19].LabelText.Txt, std::string("DP1")); // the segment table was filled

        f.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
        f.press({109, 40});
        f.tick();
        QCOMPARE(f.code()->text(), QString("0x80"));
    }
    ErrorReporterSet(nullptr);
}

int main(int argc, char* argv[]) {
    // The system language is read once, from the environment, when the application starts.
    qputenv("LC_ALL", "ko_KR.UTF-8");
    qputenv("LANG", "ko_KR.UTF-8");
    QApplication app(argc, argv);
    TestViewLanguage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_viewlanguage.moc"

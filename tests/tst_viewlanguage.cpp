// The editor on a system whose language the language table lacks: the create handler's language set-up
// fails and is reported, ticks arrive while the report is open, and the editor still works afterwards in
// the default texts.
#include "viewfixture.h"

#include "about/about.h"
#include "platform/errorreport.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>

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

// Keeps the window that each report's message box would open over, without opening it.
struct ParentReporter : ErrorReporter {
    QList<QWidget*> parents;
    ErrorChoice Ask(const QString& caption, const QString& text) override {
        parents << ErrorDialogCreate(caption, text)->parentWidget();
        return ErrorChoice::Ignore;
    }
};

} // namespace

class TestViewLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failedLanguageLeavesAWorkingEditor();
    void reportOpensOverTheAboutWindow();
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

// Each About window reports the language as it is created. The About windows stay on top, so the report of
// a second one opens over the first; otherwise it would open underneath it and block the program unseen.
void TestViewLanguage::reportOpensOverTheAboutWindow() {
    ParentReporter reporter;
    ErrorReporterSet(&reporter);
    {
        ViewFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.view.get()));
        auto* helpAbout = f.child<QAction>("MenuItem_HelpAbout");
        helpAbout->trigger();
        auto* first = f.view->findChild<TFormAbout*>();
        QVERIFY(first && first->isVisible());
        helpAbout->trigger();
        // At start nothing is shown yet; then the active editor; then the first About window.
        QCOMPARE(reporter.parents, (QList<QWidget*>{nullptr, f.view.get(), first}));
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

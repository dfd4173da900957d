// The editor on a system whose language the language table lacks: the create handler's language set-up
// fails and is reported, ticks arrive while the report is open, and the editor still works afterwards in
// the default texts.
#include "testenvironment.h"
#include "viewfixture.h"

#include "about/about.h"
#include "platform/errorreport.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>

namespace {

// The code text of the editor window being built; only a tick sets it.
QString CodeShown() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* view = qobject_cast<TFormView*>(window))
            return view->findChild<QLabel*>(QStringLiteral("Label_Code_Result"))->text();
    return {};
}

// Keeps the report open until the refresh timer has ticked, as it ticks under the real dialog's nested
// loop, and then answers OK.
struct TickingReporter : ErrorReporter {
    QStringList reports;
    bool ticked = false;
    ErrorChoice Ask(const QString&, const QString& text, QWidget*) override {
        reports << text.section("\r\n", 0, 0);
        ticked = QTest::qWaitFor([] { return !CodeShown().isEmpty(); }, 20000);
        return ErrorChoice::Ignore;
    }
};

// Keeps where each report's message box would open, and whether it would stay on top, without opening it.
struct ParentReporter : ErrorReporter {
    QList<QPair<QWidget*, bool>> boxes;
    ErrorChoice Ask(const QString& caption, const QString& text, QWidget* parent) override {
        const auto box = ErrorDialogCreate(caption, text, parent);
        boxes.append({box->parentWidget(), box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)});
        return ErrorChoice::Ignore;
    }
};

} // namespace

class TestViewLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { ErrorReporterSet(nullptr); } // also after a failed check, before the reporter is gone
    void failedLanguageLeavesAWorkingEditor();
    void reportOpensOverTheEditor();
};

void TestViewLanguage::failedLanguageLeavesAWorkingEditor() {
    TickingReporter reporter;
    ErrorReporterSet(&reporter);
    {
        ViewFixture f(false);
        QCOMPARE(reporter.reports,
                 QStringList("Language \"ko_KR\" not supported. Please add to GetLCIDFromLangCode."));
        QVERIFY(reporter.ticked);
        QCOMPARE(f.code()->text(), QString("0x00")); // the timer ticked during the report...
        QVERIFY(Bmp.isNull());                       // ...and drew nothing
        QVERIFY(CurLang.empty());
        QCOMPARE(Seg.Strokes[19].LabelText.Txt, std::string("DP1")); // the segment table was filled

        f.Show();
        f.press({109, 40});
        f.tick();
        QCOMPARE(f.code()->text(), QString("0x80"));
    }
}

// Each About window reports the language as it is created, over the editor from which the user opened it.
// The About windows stay on top, so the report of a second one stays on top as well: otherwise it would
// open underneath the first one and block the program unseen.
void TestViewLanguage::reportOpensOverTheEditor() {
    ParentReporter reporter;
    ErrorReporterSet(&reporter);
    {
        ViewFixture f;
        auto* helpAbout = f.child<QAction>("MenuItem_HelpAbout");
        helpAbout->trigger();
        auto* first = f.view->findChild<TFormAbout*>();
        QVERIFY(first && first->isVisible());
        helpAbout->trigger();
        // At start nothing is shown yet; then the editor, with no About window shown yet and with one.
        using Box = QPair<QWidget*, bool>;
        QCOMPARE(reporter.boxes, (QList<Box>{{nullptr, false}, {f.view.get(), false}, {f.view.get(), true}}));
    }
}

int main(int argc, char* argv[]) {
    // A system language that the language table lacks; read once, as the application starts.
    TestLocalePin("ko_KR.UTF-8");
    QApplication app(argc, argv);
    TestViewLanguage test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_viewlanguage.moc"

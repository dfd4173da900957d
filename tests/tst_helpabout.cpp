// Help, About on the editor window: each use opens a further About window that the editor owns.
#include "about/about.h"
#include "editor/view.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestHelpAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void eachClickOpensAnotherWindow();
    void messageBoxesOpenOverTheAboutWindow();
};

// The editor keeps its settings in the user's configuration; the test must not touch the real one.
void TestHelpAbout::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void TestHelpAbout::eachClickOpensAnotherWindow() {
    QPointer<TFormView> editor = new TFormView(nullptr);
    editor->show();
    auto* helpAbout = editor->findChild<QAction*>(QStringLiteral("MenuItem_HelpAbout"));
    QVERIFY(helpAbout);

    for (int click = 0; click < 3; ++click)
        helpAbout->trigger();
    const QList<TFormAbout*> abouts = editor->findChildren<TFormAbout*>();
    QCOMPARE(abouts.size(), 3);
    QList<QPointer<TFormAbout>> windows;
    for (TFormAbout* about : abouts) {
        QVERIFY(about->isVisible());
        QVERIFY(about->isWindow());
        windows.append(about);
    }

    for (TFormAbout* about : abouts)
        QVERIFY(about->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    for (const auto& about : windows) {
        QVERIFY(about);
        QVERIFY(about->isHidden());
    }

    // The closed windows go with the editor.
    delete editor;
    for (const auto& about : windows)
        QVERIFY(!about);
}

// An About window stays on top of the other windows; a message box of the editor that opened underneath it
// would block the program unseen.
void TestHelpAbout::messageBoxesOpenOverTheAboutWindow() {
    TFormView editor(nullptr);
    editor.show();
    editor.findChild<QAction*>(QStringLiteral("MenuItem_HelpAbout"))->trigger();
    auto* about = editor.findChild<TFormAbout*>();
    QVERIFY(about && about->isVisible());

    QList<QWidget*> parents;
    QTimer catcher;
    connect(&catcher, &QTimer::timeout, &catcher, [&parents] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            parents << box->parentWidget();
            box->done(QMessageBox::Ok);
        }
    });
    catcher.start(10);
    // "Copied to clipboard", and the failure to read a folder as a settings file.
    QTest::mouseClick(editor.findChild<QLabel*>(QStringLiteral("Label_Code_Result")), Qt::LeftButton);
    QTemporaryDir folder;
    editor.SettingsLoad(folder.path());
    QCOMPARE(parents, (QList<QWidget*>{about, about}));
}

QTEST_MAIN(TestHelpAbout)
#include "tst_helpabout.moc"

// Help, About on the editor window: each use opens a further About window that the editor owns, and the
// editor's dialogs stay in sight while one is open.
#include "modalcatcher.h"
#include "viewfixture.h"

#include "about/about.h"

#include <QAction>
#include <QPointer>

class TestHelpAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachClickOpensAnotherWindow();
    void dialogsOpenOverTheEditor();
};

void TestHelpAbout::eachClickOpensAnotherWindow() {
    ViewFixture f;
    auto* helpAbout = f.child<QAction>("MenuItem_HelpAbout");
    for (int click = 0; click < 3; ++click)
        helpAbout->trigger();
    const QList<TFormAbout*> abouts = f.view->findChildren<TFormAbout*>();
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
    QVERIFY(f.view->isVisible());
    for (const auto& about : windows) {
        QVERIFY(about);
        QVERIFY(about->isHidden());
    }

    // The closed windows go with the editor.
    f.view.reset();
    for (const auto& about : windows)
        QVERIFY(!about);
}

// The copy box, a settings file error and the File menu's dialogs open over the editor, from which the
// user asked for them, also while an About window is open; as the About window stays on top of the other
// windows, they then stay on top too, or it would cover them and the program would look frozen.
void TestHelpAbout::dialogsOpenOverTheEditor() {
    ViewFixture f;
    QTemporaryDir folder;
    using Seen = QList<QPair<QWidget*, bool>>;
    const auto askForDialogs = [&f, &folder] {
        Seen seen;
        ModalCatcher catcher([&seen](QWidget* dialog) {
            seen.append({dialog->parentWidget(), dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint)});
            return true; // and closed
        });
        QTest::mouseClick(f.code(), Qt::LeftButton); // "Copied to clipboard"
        f.view->SettingsLoad(folder.path());         // a folder cannot be read as a settings file
        f.child<QAction>("MenuItem_FileLoad")->trigger();
        f.child<QAction>("MenuItem_FileSave")->trigger();
        return seen;
    };
    const QPair<QWidget*, bool> plain{f.view.get(), false};
    const QPair<QWidget*, bool> onTop{f.view.get(), true};
    QCOMPARE(askForDialogs(), (Seen{plain, plain, plain, plain}));

    f.child<QAction>("MenuItem_HelpAbout")->trigger();
    auto* about = f.view->findChild<TFormAbout*>();
    QVERIFY(about && about->isVisible());
    QCOMPARE(askForDialogs(), (Seen{onTop, onTop, onTop, onTop}));

    about->close();
    QCOMPARE(askForDialogs(), (Seen{plain, plain, plain, plain}));
}

QTEST_MAIN(TestHelpAbout)
#include "tst_helpabout.moc"

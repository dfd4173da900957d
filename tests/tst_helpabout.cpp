// Help, About on the editor window: each use opens a further About window that the editor owns, and the
// editor's dialogs stay in sight while one is open.
#include "modalcatcher.h"
#include "viewfixture.h"

#include "about/about.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

class TestHelpAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachClickOpensAnotherWindow();
    void dialogsOpenOverTheEditor();
    void aboutWindowStepsBelowAnOpenDialog();
    void aboutWindowsKeepTheirOrderAfterADialog();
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
    TestTemporaryDir folder;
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

// A window manager keeps a dialog above the editor, its own window, but not above an About window that shares
// its stay-on-top layer: a click on the About window would raise it over the dialog. So while a dialog is
// open, the About window asks the window system to stay on top no more, and asks again once the dialog is
// answered; a warning that a file dialog opens over itself changes nothing in between.
void TestHelpAbout::aboutWindowStepsBelowAnOpenDialog() {
    ViewFixture f;
    f.child<QAction>("MenuItem_HelpAbout")->trigger();
    auto* about = f.view->findChild<TFormAbout*>();
    QVERIFY(about && about->isVisible());
    const auto asksToStayOnTop = [](const QWidget* window) {
        return window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    QVERIFY(asksToStayOnTop(about));

    QList<bool> dialogOnTop, aboutOnTopWhileOpen;
    ModalCatcher catcher([&](QWidget* dialog) {
        if (dialog->parentWidget() == f.view.get()) // the warning goes with the file dialog, its parent
            dialogOnTop.append(asksToStayOnTop(dialog));
        aboutOnTopWhileOpen.append(asksToStayOnTop(about));
        if (qobject_cast<QFileDialog*>(dialog)) {
            QMessageBox warning(QMessageBox::Warning, dialog->windowTitle(), "File not found.",
                                QMessageBox::Ok, dialog);
            warning.exec();
            aboutOnTopWhileOpen.append(asksToStayOnTop(about));
        }
        return true; // and closed
    });
    QTest::mouseClick(f.code(), Qt::LeftButton);
    f.child<QAction>("MenuItem_FileLoad")->trigger();
    QCOMPARE(dialogOnTop, (QList<bool>{true, true}));
    QCOMPARE(aboutOnTopWhileOpen, (QList<bool>{false, false, false, false}));
    QVERIFY(asksToStayOnTop(about));
    QVERIFY(about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

namespace {

// Records the windows it watches as they are raised, and whether each asked to stay on top by then.
struct RaiseRecorder : QObject {
    QList<QPair<QWidget*, bool>> raised;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange) {
            auto* window = static_cast<QWidget*>(watched);
            raised.append({window, window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint)});
        }
        return false;
    }
};

// The window system reports that the user brought `window` forward.
void BringForward(QWidget* window) {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
}

} // namespace

// A window manager places the About windows as it likes when they ask to stay on top again after a dialog,
// so they are raised back to front in the order in which the user last brought them forward before it
// opened; bringing one forward while the dialog is open changes nothing.
void TestHelpAbout::aboutWindowsKeepTheirOrderAfterADialog() {
    ViewFixture f;
    for (int click = 0; click < 3; ++click)
        f.child<QAction>("MenuItem_HelpAbout")->trigger();
    const QList<TFormAbout*> abouts = f.view->findChildren<TFormAbout*>();
    QCOMPARE(abouts.size(), 3);
    // Activations that the window system still holds for the new windows come now, not in the middle.
    QCoreApplication::processEvents();
    for (int i : {1, 2, 0})
        BringForward(abouts[i]);

    RaiseRecorder recorder;
    for (TFormAbout* about : abouts)
        about->installEventFilter(&recorder);
    int dialogs = 0;
    ModalCatcher catcher([&](QWidget*) {
        ++dialogs;
        BringForward(abouts[2]);
        return true; // and closed
    });
    QTest::mouseClick(f.code(), Qt::LeftButton);
    QCOMPARE(dialogs, 1);
    const QList<QPair<QWidget*, bool>> backToFront{{abouts[1], true}, {abouts[2], true}, {abouts[0], true}};
    QCOMPARE(recorder.raised, backToFront);
}

QTEST_MAIN(TestHelpAbout)
#include "tst_helpabout.moc"

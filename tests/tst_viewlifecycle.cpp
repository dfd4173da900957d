// The editor window's life: Reset Setting, the hidden-text key and its gate in the tick, and the two ways
// a run ends.
#include "viewfixture.h"

#include "editor/picturebox.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QWindow>

namespace {

// Ends, with a failure, a message loop that the test expected to end by itself; generous, so that only a
// loop that never ends trips it, however slow the machine.
struct LoopGuard {
    QTimer timer;
    LoopGuard() {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        timer.start(30000);
    }
};

// Keys go to the native window, as the window system delivers them: the window sees them before the
// control that has the focus.
void hiddenKey(const ViewFixture& f, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(f.view->windowHandle(), Qt::Key(TFormView::HiddenTextKey), modifiers);
}

// Something other than the grey background in the top-left corner, where the hidden text goes.
bool hiddenTextShown(const ViewFixture& f) {
    const QImage& picture = static_cast<PictureBox*>(f.image())->picture();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 40; ++x)
            if (QColor(picture.pixel(x, y)) != QColor(0x80, 0x80, 0x80))
                return true;
    return false;
}

} // namespace

class TestViewLifecycle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resetSetting();
    void resetSettingWhenAlreadyReset();
    void hiddenTextNeedsTwoKeysInOneTick();
    void hiddenKeyCountsEverywhere();
    void closeBoxEndsTheRun();
    void fileExitEndsTheRun();
};

void TestViewLifecycle::resetSetting() {
    ViewFixture f;
    f.press({100, 140}); // G1, whole bar: lit, and the 8-segment type has it
    f.press({165, 90});  // B: in every type
    f.radio("Seg16")->setChecked(true);
    f.radio("CA")->setChecked(true);
    f.labelSwitch()->setChecked(true);
    f.edit("A1")->setText("99");
    f.edit("N")->clear(); // disabled fields are reset too
    f.radio("Seg8")->setChecked(true);
    f.radio("Seg16")->setChecked(true);

    f.child<QPushButton>("Button_ResetSetting")->click();
    QVERIFY(f.radio("Seg8")->isChecked());
    QVERIFY(f.radio("CC")->isChecked());
    QVERIFY(!f.labelSwitch()->isChecked());
    QCOMPARE(Seg.SegMax, 7);
    QCOMPARE(Seg.Polarity, 0);
    QVERIFY(!Seg.ShowLabels);
    QCOMPARE(f.edit("A1")->text(), QString("7"));
    QCOMPARE(f.edit("N")->text(), QString("8"));
    QVERIFY(!f.edit("N")->isEnabled());
    // Lit strokes stay lit.
    QVERIFY(Seg.Strokes[10].Lit);
    QVERIFY(Seg.Strokes[3].Lit);
    f.tick();
    QCOMPARE(f.code()->text(), QString("0x42"));
}

// Nothing changes state, so no change handler runs: SegmentSet would overwrite SegMax.
void TestViewLifecycle::resetSettingWhenAlreadyReset() {
    ViewFixture f;
    f.edit("B")->setText("1");
    Seg.SegMax = 99;
    f.child<QPushButton>("Button_ResetSetting")->click();
    QCOMPARE(Seg.SegMax, 99);
    QCOMPARE(f.edit("B")->text(), QString("6"));
}

void TestViewLifecycle::hiddenTextNeedsTwoKeysInOneTick() {
    ViewFixture f;
    for (int i = 0; i < 5; ++i) {
        hiddenKey(f);
        f.tick();
    }
    QVERIFY(!ShowHidden);

    hiddenKey(f);
    hiddenKey(f);
    f.tick();
    QVERIFY(ShowHidden);
    QVERIFY(!hiddenTextShown(f)); // switched on after this tick's drawing
    f.tick();
    QVERIFY(hiddenTextShown(f));
    f.tick(); // and it stays
    QVERIFY(ShowHidden);
    QVERIFY(hiddenTextShown(f));
}

// Auto-repeat and modifiers count; a pin field with the focus still gets the key and refuses it.
void TestViewLifecycle::hiddenKeyCountsEverywhere() {
    ViewFixture f;
    QLineEdit* a1 = f.edit("A1");
    a1->setFocus();
    QCOMPARE(f.view->focusWidget(), a1);
    hiddenKey(f, Qt::ShiftModifier);
    QCOMPARE(a1->text(), QString("7"));
    QKeyEvent repeat(QEvent::KeyPress, TFormView::HiddenTextKey, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(f.view->windowHandle(), &repeat);
    f.tick();
    QVERIFY(ShowHidden);
    QCOMPARE(a1->text(), QString("7"));
    QCOMPARE(HiddenKeyCount, 0u);
    // Other keys pass the window untouched.
    QTest::keyClick(f.view->windowHandle(), Qt::Key_4);
    QCOMPARE(a1->text(), QString("74"));
}

// The close box ends the message loop; the window is only hidden and lives on with its owner.
void TestViewLifecycle::closeBoxEndsTheRun() {
    ViewFixture f;
    QTimer::singleShot(0, f.view.get(), &QWidget::close);
    LoopGuard guard;
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!f.view->isVisible());
}

void TestViewLifecycle::fileExitEndsTheRun() {
    ViewFixture f;
    QTimer::singleShot(0, f.child<QAction>("MenuItem_FileExit"), &QAction::trigger);
    LoopGuard guard;
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(f.view->isVisible()); // no close: the window is not even hidden
}

QTEST_MAIN(TestViewLifecycle)
#include "tst_viewlifecycle.moc"

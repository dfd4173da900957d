// The editor window as it opens: the form as loaded, then the state after the first show, the captions
// from the translatable texts, and the window's fixed size and menu.
#include "viewfixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

// Each slot builds its own ViewFixture, whose destructor resets the globals and texts, so the
// slots can run in any order.
class TestViewStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formAsLoaded();
    void afterFirstShow();
    void firstClickGivesCode();
    void captionsFollowTranslatedTexts();
    void windowIsFixedSize();
    void menus();
    void headingsEndAtOneEdge();
};

// Before the show: the form file's state, no caption yet, the tick already running.
void TestViewStart::formAsLoaded() {
    // Built without a show, so the widgets hold only what the constructor set up, and the fixture
    // has already stopped the timer.
    ViewFixture f(false);
    QVERIFY(f.radio("Seg7")->isChecked());
    QVERIFY(f.radio("CC")->isChecked());
    QVERIFY(!f.labelSwitch()->isChecked());
    // The captions are filled in at the show, so before it this caption is still empty.
    QVERIFY(f.radio("Seg8")->text().isEmpty());
    QVERIFY(f.edit("A1")->text().isEmpty());
    for (const QString& s : AllPinSuffixes)
        QVERIFY2(f.edit(s)->isEnabled(), qPrintable(s));
    QCOMPARE(f.view->windowTitle(), QString("Segrix"));
    // The fixture stopped it; a fresh window's timer runs from construction.
    TFormView fresh(nullptr);
    QVERIFY(fresh.findChild<QTimer*>("Timer_PinMapping")->isActive());
    QCOMPARE(fresh.findChild<QTimer*>("Timer_PinMapping")->interval(), 100);
}

void TestViewStart::afterFirstShow() {
    ViewFixture f;
    // The show moves the choice from Seg7 to Seg8, while polarity and the label switch keep their
    // loaded state.
    QVERIFY(f.radio("Seg8")->isChecked());
    QVERIFY(!f.radio("Seg7")->isChecked());
    QVERIFY(f.radio("CC")->isChecked());
    QVERIFY(!f.labelSwitch()->isChecked());
    QCOMPARE(Seg.SegMax, 7);
    QCOMPARE(Seg.Polarity, 0);
    QVERIFY(!Seg.ShowLabels);
    QVERIFY(!Bmp.isNull());
    // The picture buffer exists from the show on and has the same size as the image widget's
    // geometry checked in windowIsFixedSize.
    QCOMPARE(Bmp.size(), QSize(200, 280));

    // The two lists pair up with AllPinSuffixes index by index: A1 expects "7", A2 expects "16",
    // and DP2 expects "17". Only the eight fields named in enabled are expected to be active.
    const QStringList defaults = {"7",  "16", "6",  "5",  "4",  "15", "3", "2", "1",
                                  "10", "14", "13", "12", "11", "9",  "8", "0", "17"};
    const QStringList enabled = {"A1", "B", "C", "D1", "E", "F", "G1", "DP1"};
    // One tick stands in for the timer the fixture stopped, and only then are the fields' state
    // and the code compared.
    f.tick();
    for (int i = 0; i < AllPinSuffixes.size(); ++i) {
        const QString& s = AllPinSuffixes[i];
        QCOMPARE(f.edit(s)->text(), defaults[i]);
        QCOMPARE(f.edit(s)->isEnabled(), enabled.contains(s));
        QCOMPARE(f.label(s)->isEnabled(), enabled.contains(s));
        QVERIFY2(!f.isRed(s), qPrintable(s));
    }
    QCOMPARE(f.code()->text(), QString("0x00"));
}

void TestViewStart::firstClickGivesCode() {
    ViewFixture f;
    f.tick();
    f.press({109, 40});                          // the top bar, A1
    QCOMPARE(f.code()->text(), QString("0x00")); // the handler only flips; the tick shows it
    f.tick();
    QCOMPARE(f.code()->text(), QString("0x80"));
}

// Every caption is read from the current texts at the show; the display-type captions and the pin
// defaults share texts.
void TestViewStart::captionsFollowTranslatedTexts() {
    // The texts are set before the fixture shows the window, because the captions are read at the
    // show. ViewFixture's destructor restores them through globalstr::resetAll.
    globalstr::str7.set("7x");
    globalstr::strfile.set("Datei");
    globalstr::strdisplayall.set("Alle");
    globalstr::strsegmentnum.set("Segmente");
    ViewFixture f;
    QCOMPARE(f.radio("Seg7")->text(), QString("7x"));
    // The A1 pin default shares its text with the Seg7 caption, so "7x" appears in both.
    QCOMPARE(f.edit("A1")->text(), QString("7x"));
    QCOMPARE(f.labelSwitch()->text(), QString("Alle"));
    QCOMPARE(f.child<QLabel>("Label_SegMentNum")->text(), QString("Segmente"));
    QCOMPARE(f.child<QMenu>("MenuItem_File")->title(), QString("Datei"));
    // These two captions stay the same after the texts change.
    QCOMPARE(f.label("DP2")->text(), QString("DP2"));
    QCOMPARE(f.child<QPushButton>("Button_ResetSetting")->text(), QString("Reset Setting"));
}

void TestViewStart::windowIsFixedSize() {
    ViewFixture f;
    QWidget* client = f.child<QWidget>("ClientArea");
    QCOMPARE(client->size(), QSize(671, 310));
    QCOMPARE(f.view->width(), 671);
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(f.view->minimumSize(), f.view->maximumSize());
    const Qt::WindowFlags flags = f.view->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(f.image()->geometry(), QRect(16, 16, 200, 280));
}

void TestViewStart::menus() {
    ViewFixture f;
    QMenuBar* bar = f.child<QMenuBar>("MainMenu_File");
    // The menu bar holds both top-level menus, File and Help.
    QCOMPARE(bar->actions().size(), 2);
    QCOMPARE(bar->actions()[0]->text(), QString("File"));
    QCOMPARE(bar->actions()[1]->text(), QString("Help"));

    const QList<QAction*> file = f.child<QMenu>("MenuItem_File")->actions();
    QCOMPARE(file.size(), 4);
    QCOMPARE(file[0]->objectName(), QString("MenuItem_FileLoad"));
    QCOMPARE(file[0]->text(), QString("Load"));
    QCOMPARE(file[1]->text(), QString("Save"));
    // The separator counts as the third of the four entries.
    QVERIFY(file[2]->isSeparator());
    QVERIFY(file[2]->text().isEmpty()); // a separator with a text shows it as a heading
    QCOMPARE(file[3]->text(), QString("Exit"));
    for (QAction* a : file)
        QVERIFY(a->shortcut().isEmpty());

    const QList<QAction*> help = f.child<QMenu>("MenuItem_Help")->actions();
    QCOMPARE(help.size(), 1);
    QCOMPARE(help[0]->objectName(), QString("MenuItem_HelpAbout"));
    QCOMPARE(help[0]->text(), QString("About"));
}

void TestViewStart::headingsEndAtOneEdge() {
    ViewFixture f;
    for (const char* name :
         {"Label_SegMentNum", "Label_Configure", "Label_PinMapping", "Label_Labels", "Label_Code"}) {
        QLabel* heading = f.child<QLabel>(name);
        // QRect::right() is left + width − 1, so adding one gives the edge where the label ends.
        // For example, a left of 300 and a width of 64 give a right of 363, which puts the end at
        // 364.
        QCOMPARE(heading->geometry().right() + 1, 364);
        QVERIFY(heading->alignment() & Qt::AlignRight);
        QVERIFY(heading->font().bold());
        QCOMPARE(heading->font().pixelSize(), 13);
    }
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestViewStart)
#include "tst_viewstart.moc"

// The About window on its own: captions, version labels, the licence page, its sizes, and its layout under a
// right-to-left language.
#include "about/about.h"
#include "platform/errorreport.h"
#include "shell/globalstr.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

QString qt(const TranslatableText& text) {
    return QString::fromStdString(text.value()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A licence text long enough to need scrolling, so "from the start" means something.
std::string longText(const std::string& head) {
    std::string text = head;
    for (int i = 0; i < 300; ++i)
        text += "\r\nline " + std::to_string(i);
    return text;
}

// Records the reports of errors that end a handler instead of asking the user.
class RecordingReporter : public ErrorReporter {
public:
    QStringList texts;
    ErrorChoice Ask(const QString&, const QString& text, QWidget*) override {
        texts.append(text);
        return ErrorChoice::Ignore;
    }
};

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void newWindowShowsAboutPage();
    void showingAgainAddsNothing();
    void missingVersionKey_data();
    void missingVersionKey();
    void firstLicencePageSelectsFirstEntry();
    void equalEntryTextsShowBothLicences();
    void aboutPageResetsSize();
    void okAndCloseOnlyHide();
    void rightToLeftKeepsDesignedLayout();

private:
    template <typename T> static T* part(QWidget& form, const char* name) {
        T* widget = form.findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no %s in the About window", name);
        return widget;
    }
    QWidget owner;
    RecordingReporter reporter;
};

void TestAbout::initTestCase() {
    ErrorReporterSet(&reporter);
}

void TestAbout::cleanupTestCase() {
    ErrorReporterSet(nullptr);
}

void TestAbout::cleanup() {
    globalstr::resetAll();
    reporter.texts.clear();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestAbout::newWindowShowsAboutPage() {
    // Captions are read when the window is shown, not when it is built.
    TFormAbout about(&owner);
    globalstr::strabout.set("Info");
    globalstr::strok.set("Fine");
    about.show();

    QCOMPARE(about.windowTitle(), "Info");
    QVERIFY(about.isWindow());
    QVERIFY(about.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!about.isModal());
    auto* pages = part<QTabWidget>(about, "PageControl1");
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(pages->tabText(0), "Info");
    QCOMPARE(pages->tabText(1), qt(globalstr::strtpll));
    QCOMPARE(part<QPushButton>(about, "Button_OK")->text(), "Fine");
    QCOMPARE(part<QLabel>(about, "Label_AppName")->text(), "Segrix");
    QCOMPARE(part<QLabel>(about, "Label_AppVersion")->text(), "2024.07.22-1");
    QCOMPARE(part<QPlainTextEdit>(about, "Memo1")->toPlainText(), qt(globalstr::strcopyrighttext));

    auto* list = part<QListWidget>(about, "ListBox1");
    QCOMPARE(list->count(), 4);
    const QStringList expected{qt(globalstr::strlcl), qt(globalstr::strlcllgpl), qt(globalstr::strrtl),
                               qt(globalstr::strrtllgpl)};
    for (int row = 0; row < 4; ++row)
        QCOMPARE(list->item(row)->text(), expected[row]);
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(reporter.texts.isEmpty());
}

void TestAbout::showingAgainAddsNothing() {
    TFormAbout about(&owner);
    about.show();
    about.close();
    about.show();
    QCOMPARE(part<QListWidget>(about, "ListBox1")->count(), 4);
    QCOMPARE(part<QPlainTextEdit>(about, "Memo1")->toPlainText(), qt(globalstr::strcopyrighttext));

    // Each new window starts from an empty list.
    TFormAbout second(&owner);
    second.show();
    QCOMPARE(part<QListWidget>(second, "ListBox1")->count(), 4);
}

void TestAbout::missingVersionKey_data() {
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("name");
    QTest::newRow("no product name") << "ProductName"
                                     << "";
    QTest::newRow("no file version") << "FileVersion"
                                     << "Segrix";
}

void TestAbout::missingVersionKey() {
    QFETCH(QString, missing);
    QFETCH(QString, name);
    std::vector<VersionStringTable::Entry> entries{{"ProductName", "Segrix"}, {"FileVersion", "2024.7.22.1"}};
    std::erase_if(entries, [&](const auto& e) { return e.first == missing.toStdString(); });

    TFormAbout about(&owner, VersionStringTable(entries));
    about.show();

    // Reported like any error that ends a handler, and the window stays open.
    QCOMPARE(reporter.texts.size(), 1);
    QVERIFY(reporter.texts.first().startsWith("Key '" + missing + "' not found."));

    // The show handler stops at the missing key; the captions before it are in place.
    QCOMPARE(part<QLabel>(about, "Label_AppName")->text(), name);
    QCOMPARE(part<QLabel>(about, "Label_AppVersion")->text(), "");
    QCOMPARE(about.windowTitle(), qt(globalstr::strabout));
    QCOMPARE(part<QListWidget>(about, "ListBox1")->count(), 4);
    QVERIFY(about.isVisible());
}

void TestAbout::firstLicencePageSelectsFirstEntry() {
    globalstr::strlclmodifiedlgpl.set(longText("component notice"));
    TFormAbout about(&owner);
    about.show();
    auto* pages = part<QTabWidget>(about, "PageControl1");
    auto* list = part<QListWidget>(about, "ListBox1");
    auto* text = part<QPlainTextEdit>(about, "Memo2");

    pages->setCurrentIndex(1);
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->row(list->selectedItems().first()), 0);
    QCOMPARE(text->toPlainText(), qt(globalstr::strlclmodifiedlgpl));
    QCOMPARE(text->textCursor().position(), 0);
    QVERIFY(text->verticalScrollBar()->maximum() > 0);
    QCOMPARE(text->verticalScrollBar()->value(), 0);

    // Another entry replaces the text, and later visits to the page keep the choice.
    list->setCurrentRow(3);
    QCOMPARE(text->toPlainText(), qt(globalstr::strrtllgpltext));
    pages->setCurrentIndex(0);
    pages->setCurrentIndex(1);
    QCOMPARE(list->row(list->selectedItems().first()), 3);
    QCOMPARE(text->toPlainText(), qt(globalstr::strrtllgpltext));
}

void TestAbout::equalEntryTextsShowBothLicences() {
    // A translation gives the first and third entries one text; the licence texts stay distinct.
    globalstr::strlcl.set("Library");
    globalstr::strrtl.set("Library");
    globalstr::strlclmodifiedlgpl.set("first\r\ntext");
    globalstr::strrtlmodifiedlgpl.set("third text");
    TFormAbout about(&owner);
    about.show();
    part<QTabWidget>(about, "PageControl1")->setCurrentIndex(1);
    auto* list = part<QListWidget>(about, "ListBox1");
    auto* text = part<QPlainTextEdit>(about, "Memo2");

    QCOMPARE(text->toPlainText(), "first\ntext\nthird text");
    list->setCurrentRow(1);
    QCOMPARE(text->toPlainText(), qt(globalstr::strlcllgpltext));
    list->setCurrentRow(2);
    QCOMPARE(text->toPlainText(), "first\ntext\nthird text");
}

void TestAbout::aboutPageResetsSize() {
    TFormAbout about(&owner);
    about.show();
    QCOMPARE(about.size(), QSize(480, 320));
    auto* pages = part<QTabWidget>(about, "PageControl1");

    about.resize(700, 500);
    pages->setCurrentIndex(1);
    QCOMPARE(about.size(), QSize(700, 500)); // the licence page keeps the size
    about.resize(800, 600);
    pages->setCurrentIndex(0);
    QCOMPARE(about.size(), QSize(480, 320));

    about.resize(100, 100);
    QCOMPARE(about.size(), QSize(480, 320)); // never below the minimum
}

void TestAbout::okAndCloseOnlyHide() {
    QPointer<TFormAbout> about = new TFormAbout(&owner);
    about->show();
    QTest::mouseClick(part<QPushButton>(*about, "Button_OK"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about);
    QVERIFY(about->isHidden());

    about->show();
    QVERIFY(about->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about);
    QVERIFY(about->isHidden());
    QCOMPARE(about->parentWidget(), &owner); // freed with its owner
    delete about;
}

// Under a right-to-left language the About window keeps its designed layout, unlike the mirrored editor:
// tabs from the left, the list against the page's left side, the text to its right with its scroll bar on
// the right; only the text inside reads from the right.
void TestAbout::rightToLeftKeepsDesignedLayout() {
    // A line shorter than the memo, so that the side it stands against shows.
    globalstr::strlclmodifiedlgpl.set("component notice");
    TFormAbout about(&owner);
    // The window's own language set-up applies this test's C locale; from here on the application reads
    // right to left, as it does from the start on an Arabic or Hebrew system.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    about.show();
    auto* pages = part<QTabWidget>(about, "PageControl1");
    pages->setCurrentIndex(1);
    auto* page = part<QWidget>(about, "TabSheet3");
    auto* list = part<QListWidget>(about, "ListBox1");
    auto* splitter = part<QSplitter>(about, "Splitter1");
    auto* text = part<QPlainTextEdit>(about, "Memo2");

    const auto onPage = [page](const QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
    QCOMPARE(onPage(list).left(), 4);
    QCOMPARE(onPage(splitter->handle(1)).left(), 104);
    QVERIFY(onPage(text).left() >= onPage(splitter->handle(1)).right());
    QCOMPARE(onPage(text).right(), page->width() - 1 - 4);
    QVERIFY(pages->tabBar()->tabRect(0).right() < pages->tabBar()->tabRect(1).left());

    const QScrollBar* bar = text->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->mapTo(text, QPoint(0, 0)).x() > text->viewport()->geometry().right());

    // The licence text itself stands against the right side...
    QVERIFY(text->cursorRect().x() > text->viewport()->width() / 2);

    // ...and the window stays as it was opened when the application's direction changes later.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(text->cursorRect().x() > text->viewport()->width() / 2);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"

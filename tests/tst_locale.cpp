// The system's language code, Qt's default locale and reading direction, the translation loader and the
// error report.
#include "testenvironment.h"

#include "modalcatcher.h"
#include "platform/errorreport.h"
#include "platform/localesettings.h"
#include "platform/translationload.h"
#include "shell/globalstr.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Counts the notifications that a window gets of a change of the reading direction.
class DirectionWatcher : public QWidget {
public:
    // The number of LayoutDirectionChange events this widget has received.
    int changes = 0;

protected:
    // Qt sends LayoutDirectionChange to widgets when the application's layout direction changes.
    // Counting it here checks what windows see, beside the application's signal.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LayoutDirectionChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

// A program folder in a temporary directory, with catalogues copied or written into it.
struct ProgramFolder {
    TestTemporaryDir dir;
    CatalogueLocation location() const { return {dir.path().toStdString(), "segrix"}; }
    // Creates the file's folders first, so a name may contain subfolders such as locale/de.
    void put(const QString& name, const QByteArray& content) {
        QDir().mkpath(QFileInfo(dir.filePath(name)).path());
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void copy(const QString& fixture, const QString& name) {
        QFile file(QFINDTESTDATA("l10n/" + fixture));
        QVERIFY(file.open(QIODevice::ReadOnly));
        put(name, file.readAll());
    }
};

} // namespace

class TestLocale : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void languageCodeOfLocale_data();
    void languageCodeOfLocale();
    void formatSettingsFollowTheCode_data();
    void formatSettingsFollowTheCode();
    void unsupportedCodeKeepsFormatSettings();
    void directionChangesNotifyOnce();
    void catalogueTranslatesTextsAndQt();
    void catalogueChangesOnlyWhatItFinds();
    void reportText_data();
    void reportText();
    void reportDialog();
    void reportCaptionIsApplicationName();
    void abortEndsTheProgramWithZero();
};

void TestLocale::cleanup() {
    globalstr::resetAll();
    QLocale::setDefault(QLocale::c());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ErrorReporterSet(nullptr);
}

// es_419 shows that a region of digits is kept as it is. The C and POSIX locales both stand for
// en_US.
void TestLocale::languageCodeOfLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("zh_CN") << QLocale("zh_CN") << "zh_CN";
    QTest::newRow("zh_TW") << QLocale("zh_TW") << "zh_TW";
    QTest::newRow("de_AT") << QLocale("de_AT") << "de_AT";
    QTest::newRow("pt_BR") << QLocale("pt_BR") << "pt_BR";
    QTest::newRow("ar_SA") << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << "ar_SA";
    QTest::newRow("ko_KR") << QLocale(QLocale::Korean, QLocale::SouthKorea) << "ko_KR";
    QTest::newRow("region in digits") << QLocale("es_419") << "es_419";
    QTest::newRow("C counts as en_US") << QLocale::c() << "en_US";
    QTest::newRow("POSIX counts as en_US") << QLocale("POSIX") << "en_US";
}

void TestLocale::languageCodeOfLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, code);
    QCOMPARE(QString::fromStdString(LocaleCodeGet(locale)), code);
}

// The code picks its LCID, and the LCID picks the locale. A country that has no row of its own
// takes its language's locale: de_AT gives de_DE and ar_EG gives ar_SA.
void TestLocale::formatSettingsFollowTheCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("locale");
    QTest::newRow("de_AT takes German (Germany)") << "de_AT"
                                                  << "de_DE";
    QTest::newRow("en_GB takes English (United States)") << "en_GB"
                                                         << "en_US";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "pt_BR";
    QTest::newRow("pt_PT") << "pt_PT"
                           << "pt_PT";
    QTest::newRow("zh-tw") << "zh-tw"
                           << "zh_TW";
    QTest::newRow("ar_EG takes Arabic (Saudi Arabia)") << "ar_EG"
                                                       << "ar_SA";
}

void TestLocale::formatSettingsFollowTheCode() {
    QFETCH(QString, code);
    QFETCH(QString, locale);
    FormatSettingsSet(code.toStdString());
    QCOMPARE(QLocale().name(), locale);
}

// The failed call must leave the German locale in place. 1234.5 then formats with a dot for
// thousands and a comma for decimals.
void TestLocale::unsupportedCodeKeepsFormatSettings() {
    FormatSettingsSet("de_DE");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, FormatSettingsSet("ko_KR"));
    QCOMPARE(QLocale().name(), "de_DE");
    QCOMPARE(QLocale().toString(1234.5, 'f', 1), "1.234,5");
}

// BiDiModeSet returns true only when the reading direction actually changes. en_US at the start,
// he_IL after ar_SA, and the empty code after zh_CN all keep the direction. That leaves 2 changes,
// and both the application signal and the window count 2.
void TestLocale::directionChangesNotifyOnce() {
    DirectionWatcher window;
    QSignalSpy changed(qApp, &QGuiApplication::layoutDirectionChanged);
    QVERIFY(!BiDiModeSet("en_US"));
    QVERIFY(BiDiModeSet("ar_SA"));
    QVERIFY(!BiDiModeSet("he_IL")); // the same direction: nothing to notify
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(BiDiModeSet("zh_CN"));
    QVERIFY(!BiDiModeSet(""));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(window.changes, 2);
}

void TestLocale::catalogueTranslatesTextsAndQt() {
    ProgramFolder program;
    program.copy("de.po", "locale/de/segrix.po");
    // SetDefaultLang returns the code when it finds a catalogue. A text the catalogue leaves
    // alone, as stra1 here, keeps its value.
    QCOMPARE(SetDefaultLang("de_DE", program.location(), globalstr::all()), "de_DE");
    QCOMPARE(globalstr::strabout.value(), "Über");
    QCOMPARE(globalstr::strcopiedtoclipboard.value(), "In die Zwischenablage kopiert");
    QCOMPARE(globalstr::stra1.value(), "A1");
    // Qt's own texts come from Qt's catalogue for the language, and its reading direction stays.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");

    program.copy("ar.po", "locale/ar/segrix.po");
    SetDefaultLang("ar_SA", program.location(), globalstr::all());
    QCOMPARE(globalstr::strabout.value(), "حول");
    // Loading an Arabic catalogue translates texts only. The reading direction is set elsewhere,
    // by BiDiModeSet.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestLocale::catalogueChangesOnlyWhatItFinds() {
    ProgramFolder program;
    globalstr::strabout.set("kept");
    // No catalogue: nothing changes.
    QCOMPARE(SetDefaultLang("de_DE", program.location(), globalstr::all()), "");
    QCOMPARE(globalstr::strabout.value(), "kept");
    // A template is found and changes nothing.
    program.put("languages/segrix.pot", "msgid \"About\"\nmsgstr \"\"\n");
    QCOMPARE(SetDefaultLang("fr_FR", program.location(), globalstr::all()), "fr_FR");
    QCOMPARE(globalstr::strabout.value(), "kept");
    // A malformed catalogue gives every text its default.
    program.put("fr/segrix.po", "msgid \"About\"\nmsgstr \"\\q\"\n");
    // fr/segrix.po is used in preference to the template found before. Its broken escape makes
    // every text fall back to its default, so "kept" becomes "About".
    QCOMPARE(SetDefaultLang("fr_FR", program.location(), globalstr::all()), "fr_FR");
    QCOMPARE(globalstr::strabout.value(), "About");
    // An MO catalogue is read when no PO file, template included, exists.
    ProgramFolder compiled;
    // The MO file is the German catalogue stored under the name for it, so it_IT gets the German
    // text for Help. That shows the file was found by name and read.
    compiled.copy("de.mo", "segrix.it.mo");
    QCOMPARE(SetDefaultLang("it_IT", compiled.location(), globalstr::all()), "it_IT");
    QCOMPARE(globalstr::strhelp.value(), "Hilfe");
}

void TestLocale::reportText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    const QString buttons =
        "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
    // A period is added only when the message does not already end in one. An empty message gets
    // none, so the text is just the button help.
    QTest::newRow("ends in a point")
        << "Language \"ko_KR\" not supported. Please add to GetLCIDFromLangCode."
        << "Language \"ko_KR\" not supported. Please add to GetLCIDFromLangCode." + buttons;
    QTest::newRow("point appended") << "Key 'x' not found"
                                    << "Key 'x' not found." + buttons;
    QTest::newRow("empty stays empty") << "" << buttons;
}

void TestLocale::reportText() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(ExceptionReportText(message.toStdString()), text);
}

void TestLocale::reportDialog() {
    const auto dialog = ErrorDialogCreate("segrix", "a <b>message</b> & more", nullptr);
    QCOMPARE(dialog->windowTitle(), "segrix");
    QCOMPARE(dialog->icon(), QMessageBox::Critical);
    // Plain text format shows markup and ampersands literally instead of as rich text.
    QCOMPARE(dialog->textFormat(), Qt::PlainText);
    QCOMPARE(dialog->standardButtons(), QMessageBox::Ok | QMessageBox::Abort);
    QCOMPARE(dialog->defaultButton(), dialog->button(QMessageBox::Ok));
    QCOMPARE(dialog->escapeButton(), dialog->button(QMessageBox::Ok));

    // Escape continues, like OK.
    ModalCatcher escape([](QWidget* box) {
        QTest::keyClick(box, Qt::Key_Escape);
        return true;
    });
    // The catcher acts on the dialog once exec shows it. Escape must end it with the OK result.
    QCOMPARE(dialog->exec(), int(QMessageBox::Ok));
}

void TestLocale::reportCaptionIsApplicationName() {
    struct Recorder : ErrorReporter {
        QStringList reports;
        ErrorChoice Ask(const QString& caption, const QString& text, QWidget*) override {
            reports << caption + "|" + text.section("\r\n", 0, 0);
            return ErrorChoice::Ignore;
        }
    } recorder;
    ErrorReporterSet(&recorder);
    // Qt's application name is the name the program was started by, as "segrix.bin"; the caption is the
    // program file's name without its extension.
    const QString startedAs = QCoreApplication::applicationName();
    // The test name is restored before the comparison, so a failing check does not leave the
    // altered name in place for later tests.
    QCoreApplication::setApplicationName(QStringLiteral("tst_locale.bin"));
    ExceptionReport("it failed");
    QCoreApplication::setApplicationName(startedAs);
    QCOMPARE(recorder.reports, QStringList{"tst_locale|it failed."});
}

void TestLocale::abortEndsTheProgramWithZero() {
    struct Aborter : ErrorReporter {
        ErrorChoice Ask(const QString&, const QString&, QWidget*) override { return ErrorChoice::Abort; }
    } aborter;
    ErrorReporterSet(&aborter);
    // Abort ends the process, so the report runs in a forked child. _exit(3) gives a nonzero
    // status if ExceptionReport returns, and the parent requires a normal exit with status 0.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ExceptionReport("fatal");
        _exit(3); // not reached when Abort ends the program
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_MAIN(TestLocale)
#include "tst_locale.moc"

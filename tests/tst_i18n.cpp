// The translation base form: LanguageSet's propagation from the main form and its mirroring, and the
// language sequence that each window's create handler runs, with its failure report.
#include "testenvironment.h"

#include "platform/errorreport.h"
#include "shell/application.h"
#include "shell/globalstr.h"
#include "shell/i18n.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A translated form of 200 by 100 with controls at two levels, a control placed by a layout, and an owned
// window. It counts the LanguageSet calls it receives.
class Form : public TFormi18n {
public:
    // The sizes are chosen so that mirroring gives easy numbers in a form 200 wide. A control's
    // new x is 200 minus its old x minus its width. For panel that is 200 - 10 - 50 = 140. For box
    // it is 200 - 100 - 80 = 20. For inner, inside panel's width of 50, it is 50 - 5 - 10 = 35.
    // These are exactly the numbers that placement() checks for.
    explicit Form(QWidget* owner = nullptr) : TFormi18n(owner) {
        resize(200, 100);
        panel = new QWidget(this);
        panel->setGeometry(10, 5, 50, 20);
        inner = new QWidget(panel);
        inner->setGeometry(5, 0, 10, 10);
        box = new QWidget(this);
        box->setGeometry(100, 40, 80, 50);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        managed = new QWidget(box);
        managed->setFixedWidth(20);
        layout->addWidget(managed, 0, Qt::AlignLeft);
        // activate() makes the layout place managed now, so the geometry a test reads before
        // LanguageSet is the one the layout gave it.
        layout->activate();
        owned = new QWidget(this, Qt::Window);
        owned->setGeometry(10, 10, 50, 50);
    }

    // The code is recorded before the base call runs, so codes keeps the order of arrival even
    // when the base class passes the code on to other forms.
    void LanguageSet(const std::string& code) override {
        codes.push_back(code);
        TFormi18n::LanguageSet(code);
    }

    enum Placement { Designed, Mirrored, Other };
    // Only the three top-level numbers are checked. A form mirrored twice is back at Designed, and
    // one mirrored in part gives Other, so a test can tell a single mirroring from none or a
    // double one.
    Placement placement() const {
        if (panel->x() == 10 && inner->x() == 5 && box->x() == 100)
            return Designed;
        if (panel->x() == 140 && inner->x() == 35 && box->x() == 20)
            return Mirrored;
        return Other;
    }

    using TFormi18n::LanguageSequence;
    using TFormi18n::RunCreateHandler;

    std::vector<std::string> codes;
    QWidget *panel, *inner, *box, *managed, *owned;
};

// Keeps only the first line of each report, the message without the appended button help.
// Returning Ignore lets the code under test go on after the report.
struct Recorder : ErrorReporter {
    QStringList reports;
    ErrorChoice Ask(const QString&, const QString& text, QWidget*) override {
        reports << text.section("\r\n", 0, 0);
        return ErrorChoice::Ignore;
    }
};

// The text that GetLCIDFromLangCode raises for an unsupported code, built with the code as it was
// passed.
QString unsupported(const char* code) {
    return QString("Language \"%1\" not supported. Please add to GetLCIDFromLangCode.").arg(code);
}

} // namespace

class TestI18n : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before each test function and each data row, so every test starts with
    // the recorder as the error reporter.
    void init() { ErrorReporterSet(&recorder); }
    void cleanup();
    void mirroringFollowsChangeOfDirection_data();
    void mirroringFollowsChangeOfDirection();
    void mainFormPassesTheCodeToTranslatedForms();
    void sequenceCompletesForSupportedCodes_data();
    void sequenceCompletesForSupportedCodes();
    void sequenceAppliesCatalogueBeforeRejectingCode();
    void rightToLeftMirrorsFirstWindowOnly();

private:
    Recorder recorder;
    TestTemporaryDir programDir;
    // programDir is never written to in this file, so the sequence finds no catalogue here and the
    // shared text strings keep their defaults.
    CatalogueLocation noCatalogues() const { return {programDir.path().toStdString(), "segrix"}; }
};

// Resets every global that these tests change, so that no row or test function inherits a
// language, a main form, translated strings, a locale or a reading direction from the one before.
void TestI18n::cleanup() {
    CurLang.clear();
    Application::SetMainForm(nullptr);
    globalstr::resetAll();
    QLocale::setDefault(QLocale::c());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ErrorReporterSet(nullptr);
    recorder.reports.clear();
}

// before is the value of CurLang when LanguageSet runs, and the empty string counts as
// left-to-right. Mirroring depends only on whether the direction changes. That is why fa_IR, which
// is not supported, still mirrors. It is also why he_IL after ar_SA does not mirror, while de_DE
// after he_IL does: each row starts from a newly designed form.
void TestI18n::mirroringFollowsChangeOfDirection_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("first: right-to-left") << ""
                                          << "ar_SA" << true;
    QTest::newRow("first: left-to-right") << ""
                                          << "en_US" << false;
    QTest::newRow("unsupported but right-to-left") << ""
                                                   << "fa_IR" << true;
    QTest::newRow("same direction, other language") << "ar_SA"
                                                    << "he_IL" << false;
    QTest::newRow("back to left-to-right") << "he_IL"
                                           << "de_DE" << true;
    QTest::newRow("left-to-right twice") << "en_US"
                                         << "zh_CN" << false;
}

void TestI18n::mirroringFollowsChangeOfDirection() {
    QFETCH(QString, before);
    QFETCH(QString, code);
    QFETCH(bool, mirrored);
    Form form;
    // The layout's geometry is taken before LanguageSet, so the comparison shows that mirroring
    // did not move a control the layout places.
    const QRect managed = form.managed->geometry();
    CurLang = before.toStdString();
    form.LanguageSet(code.toStdString());
    QCOMPARE(form.placement(), mirrored ? Form::Mirrored : Form::Designed);
    // A layout places its own controls; an owned window is no control of the form.
    QCOMPARE(form.managed->geometry(), managed);
    QCOMPARE(form.owned->pos(), QPoint(10, 10));
    // The form's own LanguageSet mirrors but leaves CurLang as it found it.
    QCOMPARE(CurLang, before.toStdString());
}

// untranslated is registered as a form with the application but is no TFormi18n. Its control
// staying at x = 10 shows that only translated forms receive the code.
void TestI18n::mainFormPassesTheCodeToTranslatedForms() {
    Form main, first, second;
    QWidget untranslated(nullptr, Qt::Window);
    untranslated.resize(200, 100);
    QWidget control(&untranslated);
    control.setGeometry(10, 5, 50, 20);
    Application::RegisterForm(&untranslated);

    // A form that is not the main form keeps the change to itself.
    first.LanguageSet("de_DE");
    QVERIFY(main.codes.empty());
    QVERIFY(second.codes.empty());
    // first has already received de_DE, with no mirroring because de_DE does not change the
    // direction. Its record is cleared so that the next check counts only what the main form
    // passes on.
    first.codes.clear();

    // The main form passes it on to each other translated form once, then applies it to itself.
    Application::SetMainForm(&main);
    // CurLang is empty after cleanup, so ar_SA is a change of direction. Each form must therefore
    // be mirrored exactly once; a second mirroring would bring it back to Designed.
    main.LanguageSet("ar_SA");
    for (const Form* form : {&main, &first, &second}) {
        QCOMPARE(form->codes, std::vector<std::string>{"ar_SA"});
        QCOMPARE(form->placement(), Form::Mirrored);
    }
    QCOMPARE(control.x(), 10);
}

// system is the locale the sequence treats as the system's. code is the language code expected in
// CurLang, and locale is the default QLocale expected afterwards. en_GB keeps its own code but
// loads en_US formats, because the table gives every en code the same LCID. The C locale counts as
// en_US.
void TestI18n::sequenceCompletesForSupportedCodes_data() {
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("locale");
    QTest::newRow("zh_CN") << QLocale("zh_CN") << "zh_CN"
                           << "zh_CN";
    QTest::newRow("zh_TW") << QLocale("zh_TW") << "zh_TW"
                           << "zh_TW";
    QTest::newRow("pt_BR") << QLocale("pt_BR") << "pt_BR"
                           << "pt_BR";
    QTest::newRow("de_DE") << QLocale("de_DE") << "de_DE"
                           << "de_DE";
    QTest::newRow("en_GB") << QLocale("en_GB") << "en_GB"
                           << "en_US";
    QTest::newRow("C") << QLocale::c() << "en_US"
                       << "en_US";
}

void TestI18n::sequenceCompletesForSupportedCodes() {
    QFETCH(QLocale, system);
    QFETCH(QString, code);
    QFETCH(QString, locale);
    // Two windows in a row run the create handler. The second one checks that a code already in
    // CurLang is applied again to each new form, once, without a report.
    for (int window = 0; window < 2; ++window) {
        Form form;
        form.RunCreateHandler([&] { form.LanguageSequence(system, noCatalogues()); });
        QCOMPARE(form.codes, std::vector<std::string>{code.toStdString()});
        QCOMPARE(CurLang, code.toStdString());
    }
    QCOMPARE(recorder.reports, QStringList());
    QCOMPARE(QLocale().name(), locale);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// The Korean catalogue exists but ko_KR has no LCID. The test expects the strings to be translated
// first, and the code to be rejected afterwards.
void TestI18n::sequenceAppliesCatalogueBeforeRejectingCode() {
    TestTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("locale/ko"));
    QVERIFY(QFile::copy(QFINDTESTDATA("l10n/ko.po"), dir.filePath("locale/ko/segrix.po")));
    const CatalogueLocation catalogues{dir.path().toStdString(), "segrix"};
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    // The format settings before the sequence, which the rejected code must leave alone.
    const QLocale before(QLocale::German, QLocale::Germany);
    QLocale::setDefault(before);

    // Each window that runs the sequence reports the code, and construction goes on after the report.
    for (int window = 1; window <= 2; ++window) {
        Form form;
        form.RunCreateHandler([&] { form.LanguageSequence(korean, catalogues); });
        QCOMPARE(recorder.reports, QStringList(window, unsupported("ko_KR")));
        // LanguageSet is never reached for the rejected code, so neither form mirrors and CurLang
        // stays empty.
        QVERIFY(form.codes.empty());
    }
    // The translated string comes from the ko catalogue, which shows that the catalogue was
    // applied before the code failed.
    QCOMPARE(globalstr::strabout.value(), "정보");
    QCOMPARE(CurLang, std::string());
    QCOMPARE(QLocale(), before);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// The first window's sequence sets CurLang to a right-to-left code. The owned about window then
// sees no change of direction and keeps its designed placement, although both windows take
// RightToLeft from the application.
void TestI18n::rightToLeftMirrorsFirstWindowOnly() {
    for (const char* system : {"ar_SA", "he_IL"}) {
        Form editor;
        editor.RunCreateHandler([&] { editor.LanguageSequence(QLocale(system), noCatalogues()); });
        Form about(&editor);
        about.RunCreateHandler([&] { about.LanguageSequence(QLocale(system), noCatalogues()); });
        QCOMPARE(editor.placement(), Form::Mirrored);
        QCOMPARE(about.placement(), Form::Designed);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(editor.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(about.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(CurLang, system);
        QCOMPARE(recorder.reports, QStringList());
        // Qt calls cleanup and init only around the whole function, so they are called by hand to
        // start the second system locale from a clean state.
        cleanup();
        init();
    }
}

QTEST_MAIN(TestI18n)
#include "tst_i18n.moc"

// The editor's settings across runs and the File menu's acting parts, on the real window. Each test's
// "run" is a window shown and destroyed; the configuration folder is a temporary one.
#include "modalcatcher.h"
#include "viewfixture.h"

#include "editor/displaytype.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringConverter>
#include <QTemporaryDir>
#include <QTime>

namespace {

QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& fileName, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(fileName).path()));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The settings of a first run, in the order of writing.
const QByteArray kDefaults =
    "[Params]\r\n"
    "CheckBox_Labels_Checked=0\r\nEdit_A1_Text=7\r\nEdit_A2_Text=16\r\nEdit_B_Text=6\r\n"
    "Edit_C_Text=5\r\nEdit_D1_Text=4\r\nEdit_D2_Text=15\r\nEdit_DP1_Text=0\r\n"
    "Edit_DP2_Text=17\r\nEdit_E_Text=3\r\nEdit_F_Text=2\r\nEdit_G1_Text=1\r\n"
    "Edit_G2_Text=10\r\nEdit_H_Text=14\r\nEdit_J_Text=13\r\nEdit_K_Text=12\r\n"
    "Edit_L_Text=11\r\nEdit_M_Text=9\r\nEdit_N_Text=8\r\nRadioButton_CA_Checked=0\r\n"
    "RadioButton_CC_Checked=1\r\nRadioButton_Seg15_Checked=0\r\n"
    "RadioButton_Seg16_Checked=0\r\nRadioButton_Seg17_Checked=0\r\n"
    "RadioButton_Seg18_Checked=0\r\nRadioButton_Seg7_Checked=0\r\n"
    "RadioButton_Seg8_Checked=1\r\n";

const QStringList kTypes = {"Seg7", "Seg8", "Seg15", "Seg16", "Seg17", "Seg18"};

QStringList CheckedTypes(const ViewFixture& f) {
    QStringList checked;
    for (const QString& type : kTypes)
        if (f.radio(type)->isChecked())
            checked.append(type);
    return checked;
}

// A run of the program: the window shown with the test's configuration folder, where the window
// fixture would give it a fresh one, so that one run finds what the run before it wrote.
struct Run : ViewFixture {
    explicit Run(const QString& configHome) : ViewFixture(false) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
        Show();
    }
};

// Runs `act` on the next file dialog, once it is open; the dialog is closed in any case.
struct FileDialogCatcher {
    bool Caught = false;
    ModalCatcher Catcher;
    explicit FileDialogCatcher(std::function<void(QFileDialog*)> act)
        : Catcher([this, act](QWidget* window) {
              auto* dialog = qobject_cast<QFileDialog*>(window);
              if (!dialog || Caught)
                  return false;
              Caught = true;
              act(dialog);
              return true;
          }) {}
};

// Chooses `fileName` as a user does: types it into the dialog's name field and confirms it, which checks
// the name as the dialog's own button does.
void Choose(QFileDialog* dialog, const QString& fileName) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(fileName);
    static_cast<QDialog*>(dialog)->accept(); // virtual: QFileDialog::accept is protected
}

} // namespace

class TestViewSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void defaultFileName_data();
    void defaultFileName();
    void proposedName_data();
    void proposedName();
    void firstRunWritesDefaults();
    void closeBoxKeepsSettingsForTheNextRun();
    void fileExitWritesNothing();
    void unreadableDefaultFile();
    void failedSaveAtExit();
    void load_data();
    void load();
    void loadedSettingsReachTheDefaultFileAtClose();
    void saveIntoForeignFile();
    void markedFileKeepsItsEncoding_data();
    void markedFileKeepsItsEncoding();
    void saveFailureLosesNothing();
    void fileDialogs();
    void saveDialogKeepsToExistingFolders_data();
    void saveDialogKeepsToExistingFolders();

private:
    QTemporaryDir config_;
    QString defaultFile_;
    QString file(const QString& name) const { return config_.filePath(QStringLiteral("user/") + name); }
};

void TestViewSettings::initTestCase() {
    QVERIFY(config_.isValid());
    defaultFile_ = config_.filePath(QStringLiteral("tst_viewsettings/tst_viewsettings/config.ini"));
}

void TestViewSettings::init() {
    // A close box outside a message loop leaves the loop's end pending, and every modal loop would return
    // at once; a short run of the main loop clears it, as the end of a real run does.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    for (const QString& entry : QDir(config_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        QFileInfo info(config_.filePath(entry));
        QVERIFY(info.isDir() ? QDir(info.filePath()).removeRecursively() : QFile::remove(info.filePath()));
    }
}

void TestViewSettings::defaultFileName_data() {
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << "/usr/bin/segrix"
                           << "/c/segrix/segrix/config.ini";
    QTest::newRow("with an extension") << "/opt/tool.exe"
                                       << "/c/tool/tool/config.ini";
    QTest::newRow("two dots") << "/opt/tool.beta.exe"
                              << "/c/tool.beta/tool/config.ini";
}

void TestViewSettings::defaultFileName() {
    QFETCH(QString, programFile);
    QFETCH(QString, expected);
    QCOMPARE(TFormView::DefaultSettingsFileName(QStringLiteral("/c"), programFile), expected);
}

void TestViewSettings::proposedName_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");

    QTest::newRow("09:05") << QTime(9, 5, 59) << "segrix_config0905.ini";
    QTest::newRow("14:37") << QTime(14, 37) << "segrix_config1437.ini";
    QTest::newRow("midnight") << QTime(0, 0) << "segrix_config0000.ini";
}

void TestViewSettings::proposedName() {
    QFETCH(QTime, time);
    QFETCH(QString, expected);
    QCOMPARE(TFormView::SettingsFileNameProposed(time), expected);
}

// The file is written when the window is destroyed after the close box, not at the close itself.
void TestViewSettings::firstRunWritesDefaults() {
    {
        Run f(config_.path());
        QCOMPARE(CheckedTypes(f), QStringList("Seg8"));
        QVERIFY(f.radio("CC")->isChecked());
        f.view->close();
        QVERIFY(!QFile::exists(defaultFile_));
    }
    QCOMPARE(ReadAll(defaultFile_), kDefaults);
}

void TestViewSettings::closeBoxKeepsSettingsForTheNextRun() {
    {
        Run f(config_.path());
        f.radio("Seg16")->setChecked(true);
        f.radio("CA")->setChecked(true);
        f.labelSwitch()->setChecked(true);
        f.edit("A1")->setText("12");
        f.view->close();
    }
    Run f(config_.path());
    QCOMPARE(CheckedTypes(f), QStringList("Seg16"));
    QVERIFY(f.radio("CA")->isChecked());
    QCOMPARE(f.edit("A1")->text(), QString("12"));
    // The change handlers ran during the restore.
    QCOMPARE(Seg.SegMax, DisplayTypes[3].SegMax);
    QVERIFY(Seg.ShowLabels);
    QVERIFY(f.edit("A2")->isEnabled());
    QVERIFY(!f.edit("DP1")->isEnabled());
}

void TestViewSettings::fileExitWritesNothing() {
    QByteArray before = kDefaults;
    before.replace("Edit_B_Text=6", "Edit_B_Text=9");
    WriteAll(defaultFile_, before);
    {
        Run f(config_.path());
        QCOMPARE(f.edit("B")->text(), QString("9"));
        f.radio("Seg7")->setChecked(true);
        f.edit("B")->setText("1");
        f.child<QAction>("MenuItem_FileExit")->trigger();
    }
    QCOMPARE(ReadAll(defaultFile_), before);
    Run f(config_.path());
    QCOMPARE(CheckedTypes(f), QStringList("Seg8"));
    QCOMPARE(f.edit("B")->text(), QString("9"));
}

// A default file that cannot be read is reported; the window opens with its start values, and the
// storage is off again, so the end of the run writes nothing.
void TestViewSettings::unreadableDefaultFile() {
    QVERIFY(QDir().mkpath(defaultFile_));
    MessageBoxCatcher box;
    {
        Run f(config_.path());
        QVERIFY2(box.Text().startsWith(QString("Could not read \"%1\": ").arg(defaultFile_)),
                 qPrintable(box.Text()));
        QCOMPARE(CheckedTypes(f), QStringList("Seg8"));
        QCOMPARE(f.edit("A1")->text(), QString("7"));
    }
    QVERIFY(QFileInfo(defaultFile_).isDir());
}

// A save at the end of the run that fails is shown in File, Save's error box, after the message loop has
// ended, as the window is destroyed.
void TestViewSettings::failedSaveAtExit() {
    const QString folder = config_.filePath(QStringLiteral("tst_viewsettings"));
    WriteAll(folder, "not a folder");
    MessageBoxCatcher box;
    {
        Run f(config_.path());
        // The close box in the message loop, as in the program: the loop ends, then the window goes.
        QTimer::singleShot(0, f.view.get(), [&f] { f.view->close(); });
        QCoreApplication::exec();
        QVERIFY(box.Boxes.isEmpty());
    }
    QCOMPARE(box.Boxes.size(), 1);
    QCOMPARE(box.Text(), QString("Could not create directory \"%1/tst_viewsettings/\"").arg(folder));
    QCOMPARE(box.Boxes[0].Icon, QMessageBox::Critical);
    QCOMPARE(box.Boxes[0].Title, QString("tst_viewsettings"));
    QCOMPARE(ReadAll(folder), QByteArray("not a folder"));
}

void TestViewSettings::load_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("a1");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("commonCathode");

    QTest::newRow("lower-case names, blanks around =")
        << QByteArray("[params]\r\nedit_a1_text = 5\r\n") << "5" << QStringList("Seg8") << true;
    QTest::newRow("quoted value") << QByteArray("[Params]\nEdit_A1_Text='12'\n") << "12"
                                  << QStringList("Seg8") << true;
    QTest::newRow("no section Params") << QByteArray("[Other]\nEdit_A1_Text=5\nRadioButton_Seg7_Checked=1\n")
                                       << "7" << QStringList("Seg8") << true;
    QTest::newRow("every type 0") << QByteArray(
                                         "[Params]\nRadioButton_Seg7_Checked=0\nRadioButton_Seg8_Checked=0\n"
                                         "RadioButton_Seg15_Checked=0\nRadioButton_Seg16_Checked=0\n"
                                         "RadioButton_Seg17_Checked=0\nRadioButton_Seg18_Checked=0\n")
                                  << "7" << QStringList() << true;
    QTest::newRow("both polarities 1")
        << QByteArray("[Params]\nRadioButton_CA_Checked=1\nRadioButton_CC_Checked=1\n") << "7"
        << QStringList("Seg8") << true;
    QTest::newRow("common anode, 17 segments")
        << QByteArray(
               "[Params]\nRadioButton_CA_Checked=1\nRadioButton_CC_Checked=0\nRadioButton_Seg17_Checked=1\n")
        << "7" << QStringList("Seg17") << false;
}

void TestViewSettings::load() {
    QFETCH(QByteArray, content);
    QFETCH(QString, a1);
    QFETCH(QStringList, types);
    QFETCH(bool, commonCathode);

    WriteAll(file("load.ini"), content);
    Run f(config_.path());
    f.view->SettingsLoad(file("load.ini"));
    QCOMPARE(f.edit("A1")->text(), a1);
    QCOMPARE(f.edit("B")->text(), QString("6"));
    QCOMPARE(CheckedTypes(f), types);
    QCOMPARE(f.radio("CC")->isChecked(), commonCathode);
    QCOMPARE(f.radio("CA")->isChecked(), !commonCathode);
    QCOMPARE(Seg.Polarity == 0, commonCathode);
    if (types.isEmpty()) {
        for (const QString& suffix : AllPinSuffixes)
            QVERIFY2(f.edit(suffix)->isEnabled(), qPrintable(suffix));
    }
    QCOMPARE(ReadAll(file("load.ini")), content);
    // The storage is off again: a window destroyed without the close box writes nothing.
    f.view.reset();
    QVERIFY(!QFile::exists(defaultFile_));
}

// File, Load changes the current settings only; the close box then writes them to the default file,
// never to the loaded one.
void TestViewSettings::loadedSettingsReachTheDefaultFileAtClose() {
    const QByteArray loaded("[Params]\nEdit_A1_Text=11\nRadioButton_Seg15_Checked=1\n");
    WriteAll(file("load.ini"), loaded);
    {
        Run f(config_.path());
        f.view->SettingsLoad(file("load.ini"));
        f.edit("B")->setText("3");
        f.view->close();
    }
    QCOMPARE(ReadAll(file("load.ini")), loaded);
    QByteArray expected = kDefaults;
    expected.replace("Edit_A1_Text=7", "Edit_A1_Text=11")
        .replace("Edit_B_Text=6", "Edit_B_Text=3")
        .replace("RadioButton_Seg15_Checked=0", "RadioButton_Seg15_Checked=1")
        .replace("RadioButton_Seg8_Checked=1", "RadioButton_Seg8_Checked=0");
    QCOMPARE(ReadAll(defaultFile_), expected);
}

void TestViewSettings::saveIntoForeignFile() {
    WriteAll(file("mine.ini"),
             "; my notes\r\n[Wiring]\r\nboard = rev2\r\n\r\n[params]\r\nEdit_A1_Text=1\r\n");
    {
        Run f(config_.path());
        f.edit("A1")->setText("2");
        f.view->SettingsSave(file("mine.ini"));
    }
    QByteArray params = kDefaults;
    params.replace("Edit_A1_Text=7\r\n", "").replace("[Params]\r\n", "[params]\r\nEdit_A1_Text=2\r\n");
    QCOMPARE(ReadAll(file("mine.ini")), "; my notes\r\n[Wiring]\r\nboard=rev2\r\n\r\n" + params);
    QVERIFY(!QFile::exists(defaultFile_));
}

// A file with a byte-order mark is read in its own encoding and written back in it, with its mark, its other
// sections and its comments. A U+FEFF right after the mark is text and stays, in every encoding.
void TestViewSettings::markedFileKeepsItsEncoding_data() {
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QString>("lead"); // the text right after the mark
    const QString none;
    const QString feff(QChar(0xFEFF));
    QTest::newRow("UTF-16LE") << int(QStringConverter::Utf16LE) << QByteArray("\xFF\xFE") << none;
    QTest::newRow("UTF-16BE") << int(QStringConverter::Utf16BE) << QByteArray("\xFE\xFF") << none;
    QTest::newRow("UTF-32LE") << int(QStringConverter::Utf32LE) << QByteArray("\xFF\xFE\0\0", 4) << none;
    QTest::newRow("UTF-32BE") << int(QStringConverter::Utf32BE) << QByteArray("\0\0\xFE\xFF", 4) << none;
    QTest::newRow("UTF-16LE, second mark")
        << int(QStringConverter::Utf16LE) << QByteArray("\xFF\xFE") << feff;
    QTest::newRow("UTF-16BE, second mark")
        << int(QStringConverter::Utf16BE) << QByteArray("\xFE\xFF") << feff;
    QTest::newRow("UTF-32LE, second mark")
        << int(QStringConverter::Utf32LE) << QByteArray("\xFF\xFE\0\0", 4) << feff;
    QTest::newRow("UTF-32BE, second mark")
        << int(QStringConverter::Utf32BE) << QByteArray("\0\0\xFE\xFF", 4) << feff;
    QTest::newRow("UTF-8, second mark") << int(QStringConverter::Utf8) << QByteArray("\xEF\xBB\xBF") << feff;
}

void TestViewSettings::markedFileKeepsItsEncoding() {
    QFETCH(int, encoding);
    QFETCH(QByteArray, mark);
    QFETCH(QString, lead);
    const auto form = static_cast<QStringConverter::Encoding>(encoding);
    const QString foreign =
        lead +
        QString::fromUtf8("; Verdrahtung für Platine 2\r\n[Wiring]\r\nboard=rev2 \u00b5C \U0001F4A1\r\n");
    QStringEncoder encoder(form, QStringConverter::Flag::WriteBom);
    const QByteArray original =
        encoder.encode(foreign + QStringLiteral("\r\n[Params]\r\nEdit_A1_Text=5\r\n"));
    QVERIFY(original.startsWith(mark));
    WriteAll(file("marked.ini"), original);
    {
        Run f(config_.path());
        MessageBoxCatcher box;
        f.view->SettingsLoad(file("marked.ini"));
        QCOMPARE(f.edit("A1")->text(), QString("5"));
        f.view->SettingsSave(file("marked.ini"));
        QCOMPARE(box.Text(), QString());
    }
    const QByteArray written = ReadAll(file("marked.ini"));
    QVERIFY(written.startsWith(mark));
    QStringDecoder decoder(form);
    const QString text = decoder.decode(written);
    QVERIFY(!decoder.hasError());
    QByteArray params = kDefaults;
    params.replace("Edit_A1_Text=7\r\n", "").replace("[Params]\r\n", "[Params]\r\nEdit_A1_Text=5\r\n");
    QCOMPARE(text, foreign + QStringLiteral("\r\n") + QString::fromLatin1(params));
}

// A file that cannot be written is reported, keeps its content, and the window works on.
void TestViewSettings::saveFailureLosesNothing() {
    // Its replacement's temporary name is too long for the file system, so the replace fails even as root.
    const QString target = file(QString(250, QLatin1Char('s')));
    WriteAll(target, "[Params]\r\nEdit_A1_Text=16\r\n");
    Run f(config_.path());
    {
        MessageBoxCatcher box;
        f.view->SettingsSave(target);
        QVERIFY2(box.Text().startsWith(QString("Could not write \"%1\": ").arg(target)),
                 qPrintable(box.Text()));
    }
    QCOMPARE(ReadAll(target), QByteArray("[Params]\r\nEdit_A1_Text=16\r\n"));
    {
        MessageBoxCatcher box;
        f.view->SettingsSave(file("new/folder/x.ini")); // missing folders are created
        QVERIFY(box.Text().isEmpty());
    }
    QVERIFY(ReadAll(file("new/folder/x.ini")).startsWith("[Params]\r\n"));
    WriteAll(file("plain"), "x");
    {
        MessageBoxCatcher box;
        f.view->SettingsSave(file("plain/x.ini"));
        QCOMPARE(box.Text(), QString("Could not create directory \"%1/\"").arg(file("plain")));
    }
    f.edit("A1")->setText("4");
    f.view->close();
    f.view.reset();
    QVERIFY(ReadAll(defaultFile_).contains("\r\nEdit_A1_Text=4\r\n"));
}

// The File menu's dialogs: titles, filter and modes; a cancel changes nothing, a confirmed name is acted on.
void TestViewSettings::fileDialogs() {
    const QStringList filters = {".ini (*.ini)", "* (*)"};
    Run f(config_.path());
    {
        FileDialogCatcher catcher([&](QFileDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Save file as"));
            QCOMPARE(dialog->nameFilters(), filters);
            QCOMPARE(dialog->selectedNameFilter(), filters[0]);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            QVERIFY(dialog->defaultSuffix().isEmpty());
            QVERIFY(QRegularExpression("/segrix_config[0-2][0-9][0-5][0-9]\\.ini$")
                        .match(dialog->selectedFiles().value(0))
                        .hasMatch());
            dialog->reject();
        });
        f.child<QAction>("MenuItem_FileSave")->trigger();
        QVERIFY(catcher.Caught);
    }
    WriteAll(file("chosen.ini"), "[Params]\nEdit_C_Text=17\n");
    {
        FileDialogCatcher catcher([&](QFileDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Open existing file"));
            QCOMPARE(dialog->nameFilters(), filters);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            Choose(dialog, file("chosen.ini"));
        });
        f.child<QAction>("MenuItem_FileLoad")->trigger();
        QVERIFY(catcher.Caught);
    }
    QCOMPARE(f.edit("C")->text(), QString("17"));
    QCOMPARE(QDir(file("")).entryList(QDir::Files), QStringList("chosen.ini"));
}

// A name in a folder that is not there is refused by the save dialog itself: it says so and stays open, and
// nothing is made; a name in a folder that exists is then saved.
void TestViewSettings::saveDialogKeepsToExistingFolders_data() {
    QTest::addColumn<QString>("name"); // in the test's folder of user files
    QTest::newRow("two missing levels") << "new/sub/x.ini";
    QTest::newRow("a file in place of the folder") << "plain/x.ini";
}

void TestViewSettings::saveDialogKeepsToExistingFolders() {
    QFETCH(QString, name);
    WriteAll(file("plain"), "x");
    const auto entries = [this] {
        return QDir(file("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    const QStringList before = entries();
    Run f(config_.path());
    MessageBoxCatcher box;
    FileDialogCatcher catcher([&](QFileDialog* dialog) {
        Choose(dialog, file(name));
        QVERIFY(dialog->isVisible());
        QCOMPARE(box.Boxes.size(), 1);
        QCOMPARE(box.Text(),
                 QString("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                     .arg(QFileInfo(file(name)).path()));
        QCOMPARE(box.Boxes[0].Icon, QMessageBox::Warning);
        QCOMPARE(box.Boxes[0].Title, QString("Save file as"));
        QCOMPARE(box.Boxes[0].Parent, dialog);
        QCOMPARE(entries(), before);
        QCOMPARE(ReadAll(file("plain")), QByteArray("x"));
        Choose(dialog, file("saved.ini"));
    });
    f.child<QAction>("MenuItem_FileSave")->trigger();
    QVERIFY(catcher.Caught);
    QVERIFY(ReadAll(file("saved.ini")).startsWith("[Params]\r\n"));
    QCOMPARE(box.Boxes.size(), 1);
}

QTEST_MAIN(TestViewSettings)
#include "tst_viewsettings.moc"

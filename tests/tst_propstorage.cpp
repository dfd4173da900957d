// The property storage on a small form: what it writes, how a restore applies values through the
// controls' own setters, and that a failing file reports and loses nothing.
#include "platform/propstorage.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Two exclusive panels of radio buttons, a check box and two pin fields that take two digits when typed.
class TestForm : public QWidget {
public:
    TestForm() {
        auto* types = new QWidget(this);
        auto* polarity = new QWidget(this);
        for (const char* name : {"RadioButton_Seg7", "RadioButton_Seg8", "RadioButton_Seg16"})
            addButton(new QRadioButton(types), name);
        for (const char* name : {"RadioButton_CC", "RadioButton_CA"})
            addButton(new QRadioButton(polarity), name);
        addButton(new QCheckBox(this), "CheckBox_Labels");
        for (const char* name : {"Edit_A1", "Edit_B"}) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QLatin1String(name));
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), edit));
        }
        radio("RadioButton_Seg8")->setChecked(true);
        radio("RadioButton_CC")->setChecked(true);
        edit("Edit_A1")->setText(QStringLiteral("7"));
        edit("Edit_B")->setText(QStringLiteral("6"));
        Log.clear();
    }
    QRadioButton* radio(const char* name) { return findChild<QRadioButton*>(QLatin1String(name)); }
    QCheckBox* checkBox() { return findChild<QCheckBox*>(QStringLiteral("CheckBox_Labels")); }
    QLineEdit* edit(const char* name) { return findChild<QLineEdit*>(QLatin1String(name)); }

    QStringList Log; // "name:0" / "name:1" for every toggled signal, in order

private:
    void addButton(QAbstractButton* button, const char* name) {
        button->setObjectName(QLatin1String(name));
        QObject::connect(button, &QAbstractButton::toggled, this,
                         [this, button](bool on) { Log.append(button->objectName() + (on ? ":1" : ":0")); });
    }
};

const QString kList = QStringLiteral(
    "CheckBox_Labels.Checked; Edit_A1 . Text ;Edit_B.Text;RadioButton_CA.Checked;RadioButton_CC.Checked;"
    "RadioButton_Seg16.Checked;RadioButton_Seg7.Checked;RadioButton_Seg8.Checked;"
    "TimesCount.Value;NoDot;.Checked;Edit_B.;Edit_A1.Value;CheckBox_Labels.Text;");

QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs `act` in a child process whose files cannot grow beyond `limit` bytes: a write past it fails with
// EFBIG, as one on a full disk fails with ENOSPC, and needs neither root nor a mount. Returns what `act`
// returned, sent back through a pipe.
QByteArray InChildWithFileSizeLimit(rlim_t limit, const std::function<QByteArray()>& act) {
    int ends[2];
    if (pipe(ends) != 0)
        return "<no pipe>";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        signal(SIGXFSZ, SIG_IGN); // the write then fails instead of ending the process
        rlimit fileSize{};
        getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = limit;
        QByteArray result = setrlimit(RLIMIT_FSIZE, &fileSize) == 0 ? act() : "<no limit>";
        for (qsizetype at = 0; at < result.size();) {
            const ssize_t written = write(ends[1], result.constData() + at, size_t(result.size() - at));
            if (written <= 0)
                break;
            at += written;
        }
        _exit(0);
    }
    close(ends[1]);
    QByteArray result = child < 0 ? "<no child>" : "";
    char buffer[512];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            result.append(buffer, got);
        else if (errno != EINTR)
            break;
    }
    close(ends[0]);
    int status = 0;
    if (child > 0 && (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0))
        result += "<child failed>";
    return result;
}

// The message of a failed direct write of an empty document to `fileName`, or "<no error>".
QByteArray StoreErrorOf(const QString& fileName) {
    try {
        IniFileStore(fileName, IniDocument());
    } catch (const SettingsFileError& e) {
        return e.what();
    }
    return "<no error>";
}

bool IsOfType(const QString& fileName, mode_t type) {
    struct stat info {};
    return lstat(QFile::encodeName(fileName).constData(), &info) == 0 && (info.st_mode & S_IFMT) == type;
}

} // namespace

class TestPropStorage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void keysAndSave();
    void inactiveDoesNothing();
    void restoreCheckState_data();
    void restoreCheckState();
    void restoreRadioGroups_data();
    void restoreRadioGroups();
    void restoreTexts();
    void failures();
    void saveWhereTheFolderIsReadOnly();
    void writeFailureKeepsTheFile_data();
    void writeFailureKeepsTheFile();
    void onlyRegularFiles();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TestForm> form_;
    std::unique_ptr<TIniPropStorage> storage_;

    QString path(const QString& name) const { return dir_->filePath(name); }
    void restoreFrom(const QByteArray& file) {
        WriteAll(path(QStringLiteral("in.ini")), file);
        storage_->SetIniFileName(path(QStringLiteral("in.ini")));
        storage_->SetActive(true);
        storage_->Restore();
    }
    // The message of a failed restore or save of `fileName`, or "<no error>".
    QByteArray errorOf(void (TIniPropStorage::*operation)(), const QString& fileName) {
        storage_->SetIniFileName(fileName);
        storage_->SetActive(true);
        try {
            (storage_.get()->*operation)();
        } catch (const SettingsFileError& e) {
            return e.what();
        }
        return "<no error>";
    }
};

void TestPropStorage::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    form_ = std::make_unique<TestForm>();
    storage_ = std::make_unique<TIniPropStorage>(form_.get());
    storage_->SetSessionProperties(kList);
}

void TestPropStorage::cleanup() {
    storage_.reset();
    form_.reset();
    dir_.reset();
}

void TestPropStorage::keysAndSave() {
    QCOMPARE(storage_->Keys(),
             QStringList({"CheckBox_Labels_Checked", "Edit_A1_Text", "Edit_B_Text", "RadioButton_CA_Checked",
                          "RadioButton_CC_Checked", "RadioButton_Seg16_Checked", "RadioButton_Seg7_Checked",
                          "RadioButton_Seg8_Checked"}));

    form_->edit("Edit_B")->setText(QStringLiteral(" \t"));
    const QString fileName = path(QStringLiteral("a/b/config.ini"));
    storage_->SetIniFileName(fileName);
    storage_->SetActive(true);
    storage_->Save();
    QCOMPARE(ReadAll(fileName),
             QByteArray("[Params]\r\nCheckBox_Labels_Checked=0\r\nEdit_A1_Text=7\r\nEdit_B_Text=\r\n"
                        "RadioButton_CA_Checked=0\r\nRadioButton_CC_Checked=1\r\n"
                        "RadioButton_Seg16_Checked=0\r\nRadioButton_Seg7_Checked=0\r\n"
                        "RadioButton_Seg8_Checked=1\r\n"));

    // Into a foreign file: its byte-order mark, sections and comments stay; our keys replace in place.
    WriteAll(fileName, "\xEF\xBB\xBF; mine\n[Other]\nx=1\n[params]\nedit_a1_text = 3\nmore=yes\n");
    storage_->Save();
    QCOMPARE(
        ReadAll(fileName),
        QByteArray("\xEF\xBB\xBF; mine\r\n[Other]\r\nx=1\r\n\r\n[params]\r\nedit_a1_text=7\r\nmore=yes\r\n"
                   "CheckBox_Labels_Checked=0\r\nEdit_B_Text=\r\nRadioButton_CA_Checked=0\r\n"
                   "RadioButton_CC_Checked=1\r\nRadioButton_Seg16_Checked=0\r\nRadioButton_Seg7_Checked=0\r\n"
                   "RadioButton_Seg8_Checked=1\r\n"));
}

void TestPropStorage::inactiveDoesNothing() {
    int restored = 0;
    storage_->SetOnRestoreProperties([&restored] { ++restored; });
    const QString fileName = path(QStringLiteral("config.ini"));
    storage_->SetIniFileName(fileName);
    storage_->Save();
    QVERIFY(!QFile::exists(fileName));

    WriteAll(fileName, "[Params]\nEdit_A1_Text=9\nCheckBox_Labels_Checked=1\n");
    storage_->Restore();
    QCOMPARE(form_->edit("Edit_A1")->text(), QStringLiteral("7"));
    QVERIFY(form_->Log.isEmpty());
    QCOMPARE(restored, 0);

    // A missing file is no error, changes nothing and is not created by a restore.
    storage_->SetIniFileName(path(QStringLiteral("none/config.ini")));
    storage_->SetActive(true);
    storage_->Restore();
    QVERIFY(form_->Log.isEmpty());
    QCOMPARE(restored, 1);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("none"))));
}

void TestPropStorage::restoreCheckState_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("checked");

    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("256 keeps only the low byte") << QByteArray("256") << false;
    QTest::newRow("257") << QByteArray("257") << true;
    QTest::newRow("-1") << QByteArray("-1") << true;
    QTest::newRow("+2") << QByteArray("+2") << true;
    QTest::newRow("quoted") << QByteArray("'1'") << true;
    QTest::newRow("blanks around") << QByteArray("\t 1 ") << true;
    QTest::newRow("blanks inside the quotes") << QByteArray("' 1 '") << true;
    QTest::newRow("not a number") << QByteArray("yes") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("trailing text") << QByteArray("1x") << false;
    QTest::newRow("beyond 32 bits") << QByteArray("4294967297") << false;
    QTest::newRow("sign only") << QByteArray("+-1") << false;
}

// Starting from the opposite state, exactly one toggled signal.
void TestPropStorage::restoreCheckState() {
    QFETCH(QByteArray, value);
    QFETCH(bool, checked);

    form_->checkBox()->setChecked(!checked);
    form_->Log.clear();
    restoreFrom("[Params]\nCheckBox_Labels_Checked=" + value + "\n");
    QCOMPARE(form_->checkBox()->isChecked(), checked);
    QCOMPARE(form_->Log, QStringList(QStringLiteral("CheckBox_Labels") + (checked ? ":1" : ":0")));
}

void TestPropStorage::restoreRadioGroups_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("type");     // the checked display-type radio, empty for none
    QTest::addColumn<QString>("polarity"); // the checked polarity radio

    QTest::newRow("current states: no signal")
        << QByteArray(
               "[Params]\nRadioButton_CC_Checked=1\nRadioButton_CA_Checked=0\nRadioButton_Seg8_Checked=1\n")
        << QStringList() << "RadioButton_Seg8"
        << "RadioButton_CC";
    QTest::newRow("another type: old one signals first")
        << QByteArray("[Params]\nRadioButton_Seg16_Checked=1\nRadioButton_Seg8_Checked=0\n")
        << QStringList({"RadioButton_Seg8:0", "RadioButton_Seg16:1"}) << "RadioButton_Seg16"
        << "RadioButton_CC";
    QTest::newRow("every type 0: none selected")
        << QByteArray("[Params]\nRadioButton_Seg7_Checked=0\nRadioButton_Seg8_Checked=0\nRadioButton_Seg16_"
                      "Checked=0\n")
        << QStringList({"RadioButton_Seg8:0"}) << ""
        << "RadioButton_CC";
    QTest::newRow("both polarities 1: the later key wins")
        << QByteArray("[Params]\nRadioButton_CC_Checked=1\nRadioButton_CA_Checked=1\n")
        << QStringList({"RadioButton_CC:0", "RadioButton_CA:1", "RadioButton_CA:0", "RadioButton_CC:1"})
        << "RadioButton_Seg8"
        << "RadioButton_CC";
}

void TestPropStorage::restoreRadioGroups() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, log);
    QFETCH(QString, type);
    QFETCH(QString, polarity);

    restoreFrom(file);
    QCOMPARE(form_->Log, log);
    QString checkedType;
    for (const char* name : {"RadioButton_Seg7", "RadioButton_Seg8", "RadioButton_Seg16"}) {
        if (form_->radio(name)->isChecked())
            checkedType += QLatin1String(name);
    }
    QCOMPARE(checkedType, type);
    QVERIFY(form_->radio("RadioButton_CC")->isChecked() == (polarity == "RadioButton_CC"));
    QVERIFY(form_->radio("RadioButton_CA")->isChecked() == (polarity == "RadioButton_CA"));

    // The groups stay exclusive afterwards.
    form_->radio("RadioButton_Seg7")->setChecked(true);
    form_->radio("RadioButton_Seg16")->setChecked(true);
    QVERIFY(!form_->radio("RadioButton_Seg7")->isChecked());
    QVERIFY(!form_->radio("RadioButton_Seg8")->isChecked());
}

void TestPropStorage::restoreTexts() {
    QString seenAtEnd;
    storage_->SetOnRestoreProperties([this, &seenAtEnd] { seenAtEnd = form_->edit("Edit_B")->text(); });
    QStringList changes;
    QObject::connect(form_->edit("Edit_A1"), &QLineEdit::textChanged, form_.get(),
                     [&changes](const QString& text) { changes.append(text); });

    // A stored text is neither limited nor checked; a missing key leaves the field, a quoted one unquotes.
    restoreFrom("[Params]\nEdit_A1_Text = \xC3\xA4 12345 x \nEdit_B_Text='12'\n");
    QCOMPARE(form_->edit("Edit_A1")->text(), QString::fromUtf8("\xC3\xA4 12345 x"));
    QCOMPARE(form_->edit("Edit_B")->text(), QStringLiteral("12"));
    QCOMPARE(seenAtEnd, QStringLiteral("12"));

    restoreFrom("[Params]\nEdit_B_Text=\n");
    QCOMPARE(form_->edit("Edit_A1")->text(), QString::fromUtf8("\xC3\xA4 12345 x"));
    QCOMPARE(form_->edit("Edit_B")->text(), QString());
    QCOMPARE(changes.size(), 1);

    // The unquoted value is trimmed again.
    restoreFrom("[Params]\nEdit_A1_Text=\" 12 \"\n");
    QCOMPARE(form_->edit("Edit_A1")->text(), QStringLiteral("12"));
}

// Every failure names the file, applies nothing and leaves what was on disk whole.
void TestPropStorage::failures() {
    storage_->SetActive(true);
    auto expectFailure = [this](const QString& fileName, bool save, const QString& inMessage) {
        storage_->SetIniFileName(fileName);
        try {
            save ? storage_->Save() : storage_->Restore();
            QFAIL("no error reported");
        } catch (const SettingsFileError& e) {
            const QString message = QString::fromUtf8(e.what());
            QVERIFY2(message.contains(inMessage), qPrintable(message));
        }
    };

    // A directory in the file's place cannot be read.
    const QString directory = path(QStringLiteral("config.ini"));
    QVERIFY(QDir().mkpath(directory));
    expectFailure(directory, false, QStringLiteral("Could not read \"%1\": ").arg(directory));
    expectFailure(directory, true, QStringLiteral("Could not read \"%1\": ").arg(directory));

    // A huge file (a wrong choice in File, Load) is refused without being read into memory.
    const QString huge = path(QStringLiteral("huge.ini"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(64) * 1024 * 1024)); // sparse
    }
    expectFailure(huge, false,
                  QStringLiteral("Could not read \"%1\": the file is larger than 16 MiB").arg(huge));
    QVERIFY(QFile::remove(huge));

    // A parent that is a file.
    const QString plain = path(QStringLiteral("plain"));
    WriteAll(plain, "keep");
    expectFailure(plain + QStringLiteral("/sub/config.ini"), true,
                  QStringLiteral("Could not create directory \"%1/sub/\"").arg(plain));
    QCOMPARE(ReadAll(plain), QByteArray("keep"));

    // The replacement cannot take the old file's place (its temporary name is too long, even for root):
    // the old content stays whole and no temporary file is left behind.
    const QString old = path(QString(250, QLatin1Char('n')));
    const QByteArray oldContent("[Params]\r\nEdit_A1_Text=16\r\n[Other]\r\nx=1\r\n");
    WriteAll(old, oldContent);
    form_->checkBox()->setChecked(true);
    expectFailure(old, true, QStringLiteral("Could not write \"%1\": ").arg(old));
    QCOMPARE(ReadAll(old), oldContent);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 2);

    // UTF-16 and UTF-32 that do not decode (bytes left over at the end, a surrogate without its partner, a
    // code point beyond U+10FFFF) are refused, and a save does not write over them. UTF-32 holds no
    // surrogates at all: a pair of them, which Qt's decoder would join into one character, is refused too,
    // as is a value beyond U+10FFFF that it would turn into a valid pair.
    const QString broken = path(QStringLiteral("broken.ini"));
    const std::pair<QByteArray, QString> undecodable[] = {
        {QByteArray("\xFF\xFE[\0P\0]\0\n", 9), QStringLiteral("UTF-16")},
        {QByteArray("\xFE\xFF\xD8\x00\0[", 6), QStringLiteral("UTF-16")},
        {QByteArray("\xFF\xFE\0\0[\0\0\0P\0\0", 11), QStringLiteral("UTF-32")},
        {QByteArray("\0\0\xFE\xFF\0\0\xD8\0\0\0\0[", 12), QStringLiteral("UTF-32")},
        {QByteArray("\0\0\xFE\xFF\0\x11\0\0\0\0\0[", 12), QStringLiteral("UTF-32")},
        {QByteArray("\xFF\xFE\0\0;\0\0\0\x3D\xD8\0\0\0\xDE\0\0", 16), QStringLiteral("UTF-32")},
        {QByteArray("\0\0\xFE\xFF\0\0\0;\0\0\xD8\x3D\0\0\xDE\0", 16), QStringLiteral("UTF-32")},
        {QByteArray("\xFF\xFE\0\0;\0\0\0\xA1\xF4\x01\x40", 12), QStringLiteral("UTF-32")},
    };
    for (const auto& [bytes, encoding] : undecodable) {
        WriteAll(broken, bytes);
        const QString message =
            QStringLiteral("Could not read \"%1\": the file is not valid %2").arg(broken, encoding);
        expectFailure(broken, false, message);
        expectFailure(broken, true, message);
        QCOMPARE(ReadAll(broken), bytes);
    }

    // Nothing was applied by the failed restores.
    QCOMPARE(form_->edit("Edit_A1")->text(), QStringLiteral("7"));
    QCOMPARE(form_->Log, QStringList(QStringLiteral("CheckBox_Labels:1")));
}

// A folder that takes no new file (shared, or prepared by an administrator) still lets a writable file be
// saved; a read-only file is reported and keeps its content.
void TestPropStorage::saveWhereTheFolderIsReadOnly() {
    if (geteuid() == 0)
        QSKIP("file modes do not bind root");
    const QString folder = path(QStringLiteral("shared"));
    const QString fileName = folder + QStringLiteral("/config.ini");
    QVERIFY(QDir().mkpath(folder));
    WriteAll(fileName, "[Params]\r\nEdit_A1_Text=16\r\n");
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(folder, readOnly));
    struct Writable { // so that the temporary folder can be removed
        QString Folder;
        ~Writable() { QFile::setPermissions(Folder, QFile::permissions(Folder) | QFile::WriteOwner); }
    } writableAgain{folder};

    storage_->SetIniFileName(fileName);
    storage_->SetActive(true);
    storage_->Save();
    const QByteArray saved = ReadAll(fileName);
    QVERIFY2(saved.startsWith("[Params]\r\nEdit_A1_Text=7\r\nCheckBox_Labels_Checked=0\r\n"), saved);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList(QStringLiteral("config.ini")));

    QVERIFY(QFile::setPermissions(fileName, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    form_->edit("Edit_A1")->setText(QStringLiteral("9"));
    try {
        storage_->Save();
        QFAIL("no error reported");
    } catch (const SettingsFileError& e) {
        const QString message = QString::fromUtf8(e.what());
        QVERIFY2(message.startsWith(QStringLiteral("Could not write \"%1\": ").arg(fileName)),
                 qPrintable(message));
    }
    QCOMPARE(ReadAll(fileName), saved);
}

void TestPropStorage::writeFailureKeepsTheFile_data() {
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("replaced") << false;
    QTest::newRow("in place, where the folder takes no new file") << true;
}

// A save whose text does not fit fails with the system's reason and leaves the file byte for byte, and no
// temporary file behind; whether the file is replaced or, in a folder that takes no new file, written in
// place.
void TestPropStorage::writeFailureKeepsTheFile() {
    QFETCH(bool, inPlace);
    if (inPlace && geteuid() == 0)
        QSKIP("file modes do not bind root");
    const QString folder = path(QStringLiteral("folder"));
    const QString fileName = folder + QStringLiteral("/config.ini");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray old("[Params]\r\nEdit_A1_Text=16\r\n\r\n[Mine]\r\nkeep=1\r\n");
    WriteAll(fileName, old);
    struct Writable { // so that the temporary folder can be removed
        QString Folder;
        ~Writable() { QFile::setPermissions(Folder, QFile::permissions(Folder) | QFile::WriteOwner); }
    } writableAgain{folder};
    if (inPlace)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    // Room for a little more than the old text, not for the new one.
    const QByteArray error = InChildWithFileSizeLimit(
        rlim_t(old.size() + 8), [this, &fileName] { return errorOf(&TIniPropStorage::Save, fileName); });
    QCOMPARE(error, QStringLiteral("Could not write \"%1\": File too large").arg(fileName).toUtf8());
    QCOMPARE(ReadAll(fileName), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("config.ini")));

    // The same path without the limit: a text shorter than the file's leaves nothing of the old one behind.
    WriteAll(fileName, "[Params]\r\nEdit_A1_Text=" + QByteArray(600, 'x') + "\r\n\r\n[Mine]\r\nkeep=1\r\n");
    QCOMPARE(errorOf(&TIniPropStorage::Save, fileName), QByteArray("<no error>"));
    QCOMPARE(
        ReadAll(fileName),
        QByteArray("[Params]\r\nEdit_A1_Text=7\r\nCheckBox_Labels_Checked=0\r\nEdit_B_Text=6\r\n"
                   "RadioButton_CA_Checked=0\r\nRadioButton_CC_Checked=1\r\nRadioButton_Seg16_Checked=0\r\n"
                   "RadioButton_Seg7_Checked=0\r\nRadioButton_Seg8_Checked=1\r\n\r\n[Mine]\r\nkeep=1\r\n"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("config.ini")));
}

// Only regular files, or links to one, are read or written: a named pipe or a device is refused from its
// type, at once, and stays what it is. The direct writes come first, so that a fault shows as a failure
// rather than as a read that waits for the pipe's other end.
void TestPropStorage::onlyRegularFiles() {
    const QString pipe = path(QStringLiteral("pipe.ini"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QByteArray pipeReason = "\": it is a named pipe, not a regular file";
    QCOMPARE(StoreErrorOf(pipe), "Could not write \"" + pipe.toUtf8() + pipeReason);
    QCOMPARE(errorOf(&TIniPropStorage::Restore, pipe), "Could not read \"" + pipe.toUtf8() + pipeReason);
    QCOMPARE(errorOf(&TIniPropStorage::Save, pipe), "Could not read \"" + pipe.toUtf8() + pipeReason);
    QVERIFY(IsOfType(pipe, S_IFIFO));

    // A link to a device is followed to it; the device is only looked at.
    const QString link = path(QStringLiteral("null.ini"));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
    QCOMPARE(errorOf(&TIniPropStorage::Restore, link),
             "Could not read \"" + link.toUtf8() + "\": it is a character device, not a regular file");

    // A device of one's own takes root to make.
    const QString device = path(QStringLiteral("device.ini"));
    if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        return;
    const QByteArray deviceReason = "\": it is a character device, not a regular file";
    QCOMPARE(StoreErrorOf(device), "Could not write \"" + device.toUtf8() + deviceReason);
    QCOMPARE(errorOf(&TIniPropStorage::Save, device), "Could not read \"" + device.toUtf8() + deviceReason);
    QVERIFY(IsOfType(device, S_IFCHR));
}

QTEST_MAIN(TestPropStorage)
#include "tst_propstorage.moc"

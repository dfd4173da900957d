// The settings file: the default file restored at the show and written at the end of a run that the
// user ended with the close box, and the File menu's Load, Save and Exit. The storage is switched on
// only around each of its reads and writes, and for good by the close box; so File, Exit writes nothing.
// The File menu handlers ask for a file name and then act on it; the acting parts take the name, so
// tests run them without a dialog.
#include "editor/view.h"

#include "platform/applicationname.h"
#include "platform/messagebox.h"
#include "platform/savedialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTime>

namespace {

const QString kFilter = QStringLiteral(".ini (*.ini);;* (*)");

} // namespace

QString TFormView::DefaultSettingsFileName(const QString& configLocation, const QString& programFile) {
    const QString applicationName = ApplicationName(programFile);
    const QString baseName = applicationName.section(QLatin1Char('.'), 0, 0);
    const QString directory = configLocation + QLatin1Char('/') + applicationName + QLatin1Char('/');
    return directory + baseName + QStringLiteral("/config.ini");
}

QString TFormView::SettingsFileNameProposed(const QTime& time) {
    return QStringLiteral("segrix_config") + time.toString(QStringLiteral("hhmm")) + QStringLiteral(".ini");
}

// Runs a restore or save of the storage with `fileName`, then puts the storage back as it was: off and
// on the default file, also when the file fails. Returns the failure's message, empty on success.
QString TFormView::SettingsFileUse(const QString& fileName, void (TIniPropStorage::*operation)()) {
    struct StorageBack {
        TIniPropStorage& Storage;
        QString FileName;
        ~StorageBack() {
            Storage.SetActive(false);
            Storage.SetIniFileName(FileName);
        }
    } back{IniPropStorage1, IniPropStorage1.IniFileName()};
    IniPropStorage1.SetActive(false);
    IniPropStorage1.SetIniFileName(fileName);
    IniPropStorage1.SetActive(true);
    try {
        (IniPropStorage1.*operation)();
    } catch (const SettingsFileError& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

void TFormView::SettingsErrorShow(const QString& message) {
    MessageBoxCreate(QMessageBox::Critical, ApplicationName(), message, QMessageBox::Ok, this)->exec();
}

// Run by FormShow after the 8-segment type is selected.
void TFormView::DefaultSettingsRestore() {
    HiddenKeyCount = 0;
    const QString fileName =
        DefaultSettingsFileName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                                QCoreApplication::applicationFilePath());
    IniPropStorage1.SetIniFileName(fileName);
    // A default file that cannot be read leaves the start values; the storage is off again either way, so
    // a failed restore cannot lead to a save.
    const QString error = SettingsFileUse(fileName, &TIniPropStorage::Restore);
    if (!error.isEmpty())
        SettingsErrorShow(error);
}

// The close box. The storage is switched on here, so that the save at destruction writes the file.
void TFormView::FormClose() {
    IniPropStorage1.SetActive(true);
    // exit, not quit: quit would close the other windows first; the loop ends after the current event.
    QCoreApplication::exit(0);
}

// The end of the run, after the message loop has ended: a save that fails is shown in the same box as
// File, Save's, which runs a loop of its own; the run then ends all the same.
void TFormView::SettingsSaveOnDestroy() {
    try {
        IniPropStorage1.Save();
    } catch (const std::exception& e) {
        SettingsErrorShow(QString::fromStdString(e.what()));
    }
}

void TFormView::SettingsLoad(const QString& fileName) {
    const QString error = SettingsFileUse(fileName, &TIniPropStorage::Restore);
    if (!error.isEmpty())
        SettingsErrorShow(error);
}

void TFormView::SettingsSave(const QString& fileName) {
    const QString error = SettingsFileUse(fileName, &TIniPropStorage::Save);
    if (!error.isEmpty())
        SettingsErrorShow(error);
}

void TFormView::MenuItem_FileLoadClick() {
    QFileDialog dialog(this, QStringLiteral("Open existing file"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilter(kFilter);
    DialogKeepInSight(&dialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SettingsLoad(dialog.selectedFiles().constFirst());
}

// No overwrite question: an existing file is written into, and its other sections stay. The dialog takes
// only a name in a folder that exists, so File, Save makes no folders.
void TFormView::MenuItem_FileSaveClick() {
    SaveDialog dialog(this, QStringLiteral("Save file as"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(kFilter);
    dialog.selectFile(SettingsFileNameProposed(QTime::currentTime()));
    DialogKeepInSight(&dialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SettingsSave(dialog.selectedFiles().constFirst());
}

// Ends the run without switching the storage on: nothing is written.
void TFormView::MenuItem_FileExitClick() {
    QCoreApplication::exit(0);
}

#include "platform/translationload.h"

#include "platform/applicationname.h"
#include "platform/catalogue.h"
#include "platform/cataloguesearch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Qt's catalogue, except for the entry by which Qt would turn its own reading direction to right-to-left
// when the catalogue is installed: the direction follows the language code alone, and only once the
// language's format settings have been accepted.
class QtCatalogue : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QGuiApplication") == 0 && qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return {};
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

// Owned by the application object; replaced only when the language's file differs, since every
// installation sends a LanguageChange event to every widget.
QPointer<QtCatalogue> installedQtCatalogue;

void QtCatalogueInstall(const std::string& code) {
    auto catalogue = std::make_unique<QtCatalogue>(QCoreApplication::instance());
    const bool loaded = catalogue->load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (installedQtCatalogue && loaded && installedQtCatalogue->filePath() == catalogue->filePath())
        return;
    delete installedQtCatalogue.data(); // a deleted translator removes itself from the application
    if (loaded) {
        QCoreApplication::installTranslator(catalogue.get());
        installedQtCatalogue = catalogue.release();
    }
}

} // namespace

CatalogueLocation ProgramCatalogueLocation() {
    return {std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()),
            ApplicationName().toStdString()};
}

std::string SetDefaultLang(const std::string& code, const CatalogueLocation& location,
                           std::span<TranslatableText* const> texts) {
    const auto place = CatalogueFind(location.folder, location.baseName, code);
    if (!place)
        return {};
    if (place->isTemplate)
        return code;
    CatalogueApply(CatalogueRead(place->path, place->format).value_or(Catalogue()), texts);
    QtCatalogueInstall(code);
    return code;
}

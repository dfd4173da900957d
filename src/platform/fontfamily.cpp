#include "platform/fontfamily.h"

#include <fontconfig/fontconfig.h>

namespace {

// fontconfig's best match for a family name after the configuration's substitutions, with the system
// language left out of the match; empty when fontconfig finds no font at all.
QString FamilyMatchedWithoutLanguage(const QString& name) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.toUtf8().constData()));
    // Rules of the configuration that test the language still apply; only the match ignores it.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcPatternDel(pattern, FC_LANG);

    QString family;
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* matched = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
            family = QString::fromUtf8(reinterpret_cast<const char*>(matched));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}

} // namespace

QString FontFamilyResolved(const QString& name) {
    const QString monospaceName = QStringLiteral("Monospace");
    if (name != monospaceName)
        return name;
    static const QString monospace = [&] {
        const QString family = FamilyMatchedWithoutLanguage(monospaceName);
        return family.isEmpty() ? monospaceName : family;
    }();
    return monospace;
}

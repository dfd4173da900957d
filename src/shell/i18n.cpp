#include "shell/i18n.h"

#include "platform/errorreport.h"
#include "platform/langtable.h"
#include "platform/localesettings.h"
#include "shell/application.h"
#include "shell/globalstr.h"

#include <QLayout>
#include <QPointer>

#include <exception>

std::string CurLang;

namespace {

bool layoutHolds(const QLayout* layout, const QWidget* widget) {
    if (!layout)
        return false;
    if (layout->menuBar() == widget)
        return true;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || layoutHolds(item->layout(), widget))
            return true;
    }
    return false;
}

// Reflects the horizontal place of every control within its parent's width, at all levels. Controls that
// a layout places, and the inner parts of Qt's composite widgets ("qt_" names), follow the reading
// direction by themselves and are only descended into; owned windows are not controls of this form.
void ChildrenMirror(QWidget* parent) {
    const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow())
            continue;
        if (!layoutHolds(parent->layout(), child) && !child->objectName().startsWith(QLatin1String("qt_")))
            child->move(parent->width() - child->x() - child->width(), child->y());
        ChildrenMirror(child);
    }
}

} // namespace

TFormi18n::TFormi18n(QWidget* owner) : QWidget(owner, Qt::Window) {
    Application::RegisterForm(this);
}

void TFormi18n::LanguageSet(const std::string& code) {
    if (Application::MainForm() == this) {
        // The forms open now, each once; a form closed on the way is skipped.
        const QList<QWidget*> open = Application::Forms();
        QList<QPointer<TFormi18n>> translated;
        for (QWidget* form : open)
            if (auto* t = qobject_cast<TFormi18n*>(form); t && t != this)
                translated.append(t);
        for (const QPointer<TFormi18n>& form : translated)
            if (form)
                form->LanguageSet(code);
    }
    if (IsRTLLang(code) != IsRTLLang(CurLang))
        ChildrenMirror(this);
}

void TFormi18n::LanguageSequence() {
    LanguageSequence(QLocale::system(), ProgramCatalogueLocation());
}

void TFormi18n::LanguageSequence(const QLocale& systemLocale, const CatalogueLocation& catalogues) {
    const std::string code = LocaleCodeGet(systemLocale);
    // Finding no catalogue is no error: the texts keep their values.
    SetDefaultLang(code, catalogues, globalstr::all());
    // Throws for an unsupported code: the catalogue stays applied; direction and CurLang stay as they were.
    FormatSettingsSet(code);
    BiDiModeSet(code);
    LanguageSet(code);
    CurLang = code;
}

void TFormi18n::RunCreateHandler(const std::function<void()>& handler) {
    // The report opens over the window from which the user opened this one (the editor, for an About
    // window); at start-up that is the hidden main form, and the report opens over no window.
    QWidget* owner = parentWidget();
    QWidget* reportParent = owner && owner->isVisible() ? owner : nullptr;
    try {
        handler();
    } catch (const std::exception& e) {
        ExceptionReport(e.what(), reportParent);
    } catch (...) {
        ExceptionReport({}, reportParent);
    }
}

// The translation base form of the program's windows, and the language sequence that each window's create
// handler runs first: language code, catalogue, locale formats, reading direction, LanguageSet, CurLang.
#pragma once

#include "platform/translationload.h"

#include <QLocale>
#include <QWidget>

#include <functional>
#include <string>

// The language code applied by the last completed language sequence; empty until then.
extern std::string CurLang;

class TFormi18n : public QWidget {
    Q_OBJECT
public:
    // A form is a top-level window owned by `owner` and freed with it.
    explicit TFormi18n(QWidget* owner);

    // Applies a language change to this form: on the application's main form, first to every other
    // translated form that is open; then, when the code's reading direction differs from CurLang's, mirrors
    // this form's controls at all levels. CurLang is left to the caller.
    virtual void LanguageSet(const std::string& code);

protected:
    // The six steps for the system's language and the program's own catalogues; throws std::runtime_error
    // for a language code that the language table lacks, after the catalogue has been applied.
    void LanguageSequence();
    // The same with the system locale and the catalogues' place given.
    void LanguageSequence(const QLocale& systemLocale, const CatalogueLocation& catalogues);

    // Runs a create handler: an exception it throws ends it and is reported over this form's owner when
    // that is shown (OK goes on, Abort ends the program); construction then goes on.
    void RunCreateHandler(const std::function<void()>& handler);
};

// The translation base form of the program's windows, and the language sequence that each window's create
// handler runs first: language code, catalogue, locale formats, reading direction, LanguageSet, CurLang.
#pragma once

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

    // Applies a language change to this form (and, on the main form, to the other translated forms).
    virtual void LanguageSet(const std::string& code);

protected:
    // The six steps; throws std::runtime_error for a language code that the language table lacks.
    void LanguageSequence();

    // Runs a create handler: an exception it throws ends it, is reported in the error dialog and
    // construction goes on.
    void RunCreateHandler(const std::function<void()>& handler);
};

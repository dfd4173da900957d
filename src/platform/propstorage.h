// Keeps chosen properties of a window's controls in one section of a settings file: the check state of
// check boxes and radio buttons ("0"/"1") and the text of line edits. The properties are named by a list
// text "Component.Property;Component.Property;..." and stored under the keys "Component_Property".
//
// Restore() and Save() do nothing while the storage is inactive; a window switches it on only around the
// moments at which it wants the file read or written. Both throw SettingsFileError when the file cannot
// be read, written or its directory created; nothing is applied or written then.
#pragma once

#include "platform/inifileio.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

class TIniPropStorage {
public:
    // `form` is the window whose descendants the property list names; it must outlive the storage.
    explicit TIniPropStorage(QWidget* form, QString sessionProperties = {})
        : form_(form), sessionProperties_(std::move(sessionProperties)) {}

    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    const QString& IniFileName() const { return iniFileName_; }
    void SetIniFileName(const QString& fileName) { iniFileName_ = fileName; }

    const QString& IniSection() const { return iniSection_; }
    void SetIniSection(const QString& section) { iniSection_ = section; }

    // The list is read at every restore and save. Entries lacking a component or property name, or
    // naming no control of the form or a property that the storage does not keep, are dropped without a
    // message.
    void SetSessionProperties(const QString& list) { sessionProperties_ = list; }
    // The keys of the kept properties, in list order.
    QStringList Keys() const;

    // Run at the end of every completed restore.
    void SetOnRestoreProperties(std::function<void()> handler) { onRestoreProperties_ = std::move(handler); }

    // Applies the stored values through the controls' own setters, in list order, so that exactly the
    // controls whose state changes signal it. A missing file, section or key leaves the control as it is.
    void Restore();
    // Writes every kept property into the section, keeping the rest of the file.
    void Save();

private:
    struct Property {
        QString Key;
        QAbstractButton* Button = nullptr; // a check state
        QLineEdit* Edit = nullptr;         // a text
    };

    std::vector<Property> Properties() const;
    static std::string ValueText(const Property& property);
    static void Apply(const Property& property, const std::string& value);

    QWidget* form_;
    QString sessionProperties_;
    bool active_ = false;
    QString iniFileName_;
    QString iniSection_ = QStringLiteral("Params");
    std::function<void()> onRestoreProperties_;
};

#include "platform/propstorage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QWidget>

#include <charconv>
#include <cstdint>

namespace {

// A check state is stored as a decimal integer; anything else counts as 0.
int32_t StoredInteger(std::string_view text) {
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return 0;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The list's names are trimmed like every stored value: characters 0 to 32 only.
QString Trimmed(QStringView text) {
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text.toString();
}

// Qt refuses to uncheck the checked button of an exclusive group, but a settings file may ask for exactly
// that: lift the exclusivity for the one call so the group ends with no button checked.
void Uncheck(QAbstractButton* button) {
    QButtonGroup* group = button->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (groupExclusive)
        group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(autoExclusive);
    if (groupExclusive)
        group->setExclusive(true);
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

std::vector<TIniPropStorage::Property> TIniPropStorage::Properties() const {
    std::vector<Property> properties;
    const QStringList entries = sessionProperties_.split(QLatin1Char(';'));
    for (const QString& entry : entries) {
        const qsizetype dot = entry.indexOf(QLatin1Char('.'));
        if (dot < 0)
            continue;
        const QString component = Trimmed(QStringView(entry).left(dot));
        const QString name = Trimmed(QStringView(entry).sliced(dot + 1));
        if (component.isEmpty() || name.isEmpty())
            continue;
        QObject* control = form_->findChild<QObject*>(component);
        Property property{component + QLatin1Char('_') + name};
        if (name.compare(QLatin1String("Checked"), Qt::CaseInsensitive) == 0)
            property.Button = qobject_cast<QAbstractButton*>(control);
        else if (name.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0)
            property.Edit = qobject_cast<QLineEdit*>(control);
        if (property.Button || property.Edit)
            properties.push_back(std::move(property));
    }
    return properties;
}

QStringList TIniPropStorage::Keys() const {
    QStringList keys;
    for (const Property& property : Properties())
        keys.append(property.Key);
    return keys;
}

std::string TIniPropStorage::ValueText(const Property& property) {
    const std::string text =
        property.Button ? (property.Button->isChecked() ? "1" : "0") : Utf8(property.Edit->text());
    return std::string(IniTrim(text));
}

void TIniPropStorage::Apply(const Property& property, const std::string& value) {
    if (property.Button) {
        // The low 8 bits decide, as a byte-sized boolean would: 256 unchecks.
        const bool checked = (static_cast<uint32_t>(StoredInteger(value)) & 0xFFu) != 0;
        if (property.Button->isChecked() == checked)
            return;
        if (checked)
            property.Button->setChecked(true);
        else
            Uncheck(property.Button);
        return;
    }
    // setText is not limited by the field's validator: a stored text is shown as it is.
    const QString text = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    if (property.Edit->text() != text)
        property.Edit->setText(text);
}

void TIniPropStorage::Restore() {
    if (!active_)
        return;
    const IniDocument document = IniFileLoad(iniFileName_);
    const std::string section = Utf8(iniSection_);
    for (const Property& property : Properties()) {
        const std::optional<std::string> stored = document.Read(section, Utf8(property.Key));
        if (stored)
            Apply(property, std::string(IniTrim(*stored)));
    }
    if (onRestoreProperties_)
        onRestoreProperties_();
}

void TIniPropStorage::Save() {
    if (!active_)
        return;
    IniDocument document = IniFileLoad(iniFileName_);
    const std::string section = Utf8(iniSection_);
    for (const Property& property : Properties())
        document.Write(section, Utf8(property.Key), ValueText(property));
    IniFileStore(iniFileName_, document);
}

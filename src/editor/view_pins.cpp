// Display type, polarity and the pin fields: which fields are enabled, which of them are wrong (red
// label), and the copy of their numbers into the strokes. The rules themselves are the model's
// (displaytype.h, pinmap.h); this file reads and writes the controls.
#include "editor/displaytype.h"
#include "editor/pinmap.h"
#include "editor/view.h"
#include "ui_view.h"

void TFormView::SegmentSet() {
    // The field set grows from the smallest type; the first checked button in the order 7, 8, 15, 16, 17,
    // 18 decides. With none checked every field ends up enabled and SegMax stays as it was.
    PinEditsEnable(false);
    if (ui->RadioButton_Seg7->isChecked()) {
        Seg.SegMax = DisplayTypes[0].SegMax;
        return;
    }
    PinPairEnable("DP1", true);
    if (ui->RadioButton_Seg8->isChecked()) {
        Seg.SegMax = DisplayTypes[1].SegMax;
        return;
    }
    for (std::string_view suffix : {"G2", "H", "J", "K", "L", "M", "N"})
        PinPairEnable(suffix, true);
    if (ui->RadioButton_Seg15->isChecked()) {
        Seg.SegMax = DisplayTypes[2].SegMax;
        return;
    }
    PinPairEnable("DP1", false);
    PinPairEnable("A2", true);
    PinPairEnable("D2", true);
    if (ui->RadioButton_Seg16->isChecked()) {
        Seg.SegMax = DisplayTypes[3].SegMax;
        return;
    }
    PinPairEnable("DP1", true);
    if (ui->RadioButton_Seg17->isChecked()) {
        Seg.SegMax = DisplayTypes[4].SegMax;
        return;
    }
    PinPairEnable("DP2", true);
    if (ui->RadioButton_Seg18->isChecked())
        Seg.SegMax = DisplayTypes[5].SegMax;
}

void TFormView::PinEditsEnable(bool value) {
    for (std::string_view suffix : OptionalPinSuffixes)
        PinPairEnable(suffix, value);
}

// The edit before its label; text and label colour stay as they are.
void TFormView::PinPairEnable(std::string_view suffix, bool value) {
    for (const PinPair& pair : PinPairs) {
        if (pair.Suffix == suffix) {
            pair.Edit->setEnabled(value);
            pair.Label->setEnabled(value);
            return;
        }
    }
}

void TFormView::ConfigureUpdate() {
    Seg.Polarity = ui->RadioButton_CC->isChecked() ? 0 : 1;
}

// The field's own flag decides, not its panel's: Qt sets WA_ForceDisabled only on a widget disabled by
// itself, while WA_Disabled and isEnabled() also follow a disabled panel.
std::vector<const TFormView::PinPair*> TFormView::EnabledPinPairs() const {
    std::vector<const PinPair*> enabled;
    for (const PinPair& pair : PinPairs)
        if (!pair.Edit->testAttribute(Qt::WA_ForceDisabled))
            enabled.push_back(&pair);
    return enabled;
}

std::vector<PinField> TFormView::PinFieldsOf(const std::vector<const PinPair*>& pairs) {
    std::vector<PinField> fields;
    fields.reserve(pairs.size());
    for (const PinPair* pair : pairs)
        fields.push_back({pair->Suffix, pair->Edit->text().toStdString()});
    return fields;
}

// Only reports: a flagged number is still copied and used for the code. Labels of disabled fields keep
// the colour they last had.
void TFormView::PinMappingCheck() {
    const std::vector<const PinPair*> pairs = EnabledPinPairs();
    const std::vector<bool> wrong = PinMappingFlags(PinFieldsOf(pairs), Seg.SegMax);
    for (size_t k = 0; k < pairs.size(); ++k) {
        if (wrong[k])
            LabelColourSet(pairs[k]->Label, Qt::red);
        else
            LabelColourDefault(pairs[k]->Label);
    }
}

void TFormView::PinMappingUpdate() {
    PinMappingApply(PinFieldsOf(EnabledPinPairs()), Seg);
}

/*
 * Shows the technical record's fraction rounding step and stock price mode in a fixed-size window.
 * The constructor builds the controls with empty captions, and apply_ui_texts fills those captions
 * in, again at each showing. show_parameters selects the entries through shown_choice, and
 * read_parameters writes them back through read_choice, which is given the record's current value.
 */
#include "dialogs/technical_settings_general_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <iterator>

#include "dialogs/shown_choice.h"
#include "ui/ok_cancel_panel.h"
#include "ui/ui_text.h"

Tf_technical_settings_general_window* f_technical_settings_general_window = nullptr;

namespace {

// Fixed texts: fractions read the same in every language.
const char* const rounding_steps[] = {"1/2", "1/4", "1/8", "1/16", "1/32"};
// Counted from the list above, so it is 5 and follows any change to that list.
constexpr int rounding_step_count = static_cast<int>(std::size(rounding_steps));
constexpr int price_mode_count = 2;

}  // namespace

Tf_technical_settings_general_window::Tf_technical_settings_general_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_technical_settings_general_window");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* rounding = new QHBoxLayout();
    lRoundAllFractionsTo = new QLabel(this);
    cbRoundFractionsTo = new TComboBox(this);
    for (const char* step : rounding_steps)
        cbRoundFractionsTo->addItem(QString::fromLatin1(step));
    rounding->addWidget(lRoundAllFractionsTo, 1);
    rounding->addWidget(cbRoundFractionsTo);
    layout->addLayout(rounding);

    rgInventoryPrice = new TRadioGroup(QString(), this);
    // Two columns put the two price modes side by side.
    rgInventoryPrice->setColumns(2);
    rgInventoryPrice->setItems({QString(), QString()});
    layout->addWidget(rgInventoryPrice);
    layout->addWidget(make_ok_cancel_panel(this, bOK, bCancel));

    apply_ui_texts();
}

void Tf_technical_settings_general_window::apply_ui_texts()
{
    setWindowTitle(ui_text(ui_texts.technical_settings) + QStringLiteral(" - ") + ui_text(ui_texts.general));
    lRoundAllFractionsTo->setText(ui_text(ui_texts.round_fractions_to));
    rgInventoryPrice->setTitle(ui_text(ui_texts.stock_upper) + QStringLiteral(" ") + ui_text(ui_texts.price));
    // Rebuilding the items forgets the selection, which the caller set.
    const int selected = rgInventoryPrice->ItemIndex();
    rgInventoryPrice->setItems({ui_text(ui_texts.price_per_sheet), ui_text(ui_texts.price_per_unit)});
    rgInventoryPrice->setItemIndex(selected);
    bCancel->setText(ui_text(ui_texts.cancel));
}

// Texts are set again at each showing, so text changes made since the last showing appear.
void Tf_technical_settings_general_window::FormShow()
{
    apply_ui_texts();
}

void Tf_technical_settings_general_window::show_parameters(const t_technical_parameters_fractional& parameters)
{
    // The item count lets shown_choice tell an index the combo lists from one it lacks.
    cbRoundFractionsTo->setCurrentIndex(
        shown_choice(parameters.round_to_fractional_power_of_2_index, rounding_step_count));
    rgInventoryPrice->setItemIndex(shown_choice(parameters.price_per_what, price_mode_count));
}

void Tf_technical_settings_general_window::read_parameters(t_technical_parameters_fractional& parameters) const
{
    // The record's own value goes in as the fallback for a control that has no selection.
    parameters.round_to_fractional_power_of_2_index =
        read_choice(cbRoundFractionsTo->currentIndex(), parameters.round_to_fractional_power_of_2_index);
    parameters.price_per_what = read_choice(rgInventoryPrice->ItemIndex(), parameters.price_per_what);
}

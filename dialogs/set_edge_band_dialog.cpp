/*
 * Builds the four editable swatch combo boxes of the edge-band dialog and maps a part's top, left,
 * bottom and right bands to sides 0 to 3 and back. Every side copies. Typed or picked text reaches
 * the shared dialog through editTextChanged, while texts shown from the values go in without
 * signals, selecting a listed band or else typing the name.
 */
#include "dialogs/set_edge_band_dialog.h"

#include <QSignalBlocker>

#include "grids/catalogue_combos.h"
#include "ui/application.h"
#include "ui/ui_text.h"

TfSetEdgeBand* fSetEdgeBand = nullptr;

TfSetEdgeBand::TfSetEdgeBand(QWidget* parent) : Tf_per_side_dialog(t_same_for_all_source::every_side, parent)
{
    setObjectName("fSetEdgeBand");
    std::array<QWidget*, t_per_side_values::side_count> sides{};
    TComboBoxEx** const combos[] = {&cbCant1, &cbCant2, &cbCant3, &cbCant4};
    for (int side = 0; side < t_per_side_values::side_count; ++side) {
        auto* box = new TComboBoxEx(this);
        box->setObjectName(QStringLiteral("cbCant%1").arg(side + 1));
        // A typed name is a band of its own: the box neither adds it to its
        // list nor swaps it for a listed name.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumWidth(150);
        box->setImages(&il_swatches);
        box->add_item(QString(), -1);
        // editTextChanged fires both for typing and for picking an item, since an editable combo's
        // edit text follows its selection.
        connect(box, &QComboBox::editTextChanged, this, guarded([this, side](const QString&) { cbCant1Change(side); }));
        *combos[side] = box;
        sides[static_cast<std::size_t>(side)] = box;
    }
    lay_out(sides);
    apply_ui_texts();
}

TComboBoxEx* TfSetEdgeBand::combo(int side) const
{
    return static_cast<TComboBoxEx*>(side_control(side));
}

void TfSetEdgeBand::fill_swatches(const t_edge_bands_fractional_array& catalogue)
{
    for (int side = 0; side < t_per_side_values::side_count; ++side) {
        TComboBoxEx* box = combo(side);
        // Filling runs with signals blocked, so rebuilding a list is not reported as an edit of
        // that side.
        const QSignalBlocker quiet(box);
        fill_combo_ex_with_edge_band_swatches(*box, il_swatches, catalogue);
    }
}

bool TfSetEdgeBand::edit(t_sides_dialog_values& values, const t_edge_bands_fractional_array& catalogue)
{
    // The swatches are filled before edit_sides puts the texts in, so show_side_text can find the
    // listed bands.
    fill_swatches(catalogue);
    t_four_sides& s = values.sides;
    t_side_texts sides{s.top, s.left, s.bottom, s.right};
    if (!edit_sides(values.length, values.width, sides, values.same_for_all))
        return false;
    s = {sides[0], sides[1], sides[2], sides[3]};
    return true;
}

void TfSetEdgeBand::cbCant1Change(int side)
{
    // For an editable combo currentText is the edit text, so a typed name is forwarded as typed.
    side_changed(side, combo(side)->currentText());
}

QString TfSetEdgeBand::caption() const
{
    return ui_text(ui_texts.set_edge_band);
}

void TfSetEdgeBand::show_side_text(int side, const QString& text)
{
    TComboBoxEx* box = combo(side);
    if (box->currentText() == text)
        return;
    const QSignalBlocker quiet(box);
    // A listed band shows with its swatch; any other name as typed.
    const int item = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(item);
    if (box->currentText() != text)
        box->setEditText(text);
}

void TfSetEdgeBand::place()
{
    // Without a parent widget the window stays where it is.
    if (QWidget* owner = parentWidget())
        move(owner->geometry().center() - rect().center());
}

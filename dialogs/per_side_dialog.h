#pragma once
// What the three per-side dialogs share: four side controls drawn around a
// rectangle that stands for the part or sheet (side 1 above it, side 2 on
// its left, side 3 below it, side 4 on its right), the row's length above
// side 1 and its width above side 2, the "same for all" box, OK and Cancel.
//
// The dialogs only hold texts; the grid owns the values. A caller fills the
// dialog (fill: labels, the four sides, the box, nothing copied between
// sides), shows it modally and, only on OK, reads side_texts() and
// same_for_all() back. While the box is checked a side that copies gives
// its text to all four (the rule is t_per_side_values').

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <array>

#include "dialogs/per_side_values.h"
#include "ui/form.h"

using t_side_texts = std::array<QString, t_per_side_values::side_count>;

class Tf_per_side_dialog : public TForm {
    Q_OBJECT
public:
    void fill(const QString& length, const QString& width, const t_side_texts& sides, bool same_for_all);
    // Fills, shows modally and, on OK, writes the sides and the box state
    // back; false, nothing written, otherwise.
    bool edit_sides(const QString& length, const QString& width, t_side_texts& sides, bool& same_for_all);

    t_side_texts side_texts() const;
    bool same_for_all() const { return cbSameForAll->isChecked(); }
    QWidget* side_control(int side) const { return sides_.at(static_cast<std::size_t>(side)); }
    // The side control last changed by a side that copies; null before the
    // first showing.
    QWidget* last_edited_control() const;

    void apply_ui_texts();
    void cbSameForAllClick(bool checked);

    QLabel* lLength;
    QLabel* lWidth;
    QCheckBox* cbSameForAll;
    QFrame* shp_piece;
    TButton* bbOk;
    TButton* bbCancel;

protected:
    Tf_per_side_dialog(t_same_for_all_source source, QWidget* parent);

    // Puts the four side controls (made by the dialog) around the rectangle
    // and builds the rest; call once from the dialog's constructor.
    void lay_out(const std::array<QWidget*, t_per_side_values::side_count>& sides);
    // A side control's text changed, by the user or by a copy the dialog
    // did not make silently.
    void side_changed(int side, const QString& text);

    virtual QString caption() const = 0;
    // Shows a text in a side control without running its change handler.
    virtual void show_side_text(int side, const QString& text) = 0;
    // Moves the window where it belongs before it shows.
    virtual void place() = 0;

    void FormShow() override;

    t_per_side_values values_;

private:
    void show_values();

    std::array<QWidget*, t_per_side_values::side_count> sides_{};
};

/*
 * Shows one placed piece as a two-column grid of eleven rows, with names in the first column and
 * values in the second. The constructor builds the grid, its view and an OK button. On each show,
 * set_captions fills the name column and the header row, and the grid font is reset from the
 * application settings. show_piece fills value rows 1 to 10 from the piece.
 */
#include "arrange/piece_2d_properties_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/cad_font_conversion.h"
#include "ui/prof_grid.h"
#include "ui/prof_grid_view.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"

Tf_piece_2d_properties_window* f_piece_2d_properties_window = nullptr;

namespace {

constexpr int value_col = 1;

my_w_string fraction_text(const fractional_double& value)
{
    return my_w_string(value.to_wide_text().get());
}

// Four texts joined by semicolons in the order given, e.g. A;B;C;D.
my_w_string joined(const my_w_string& a, const my_w_string& b, const my_w_string& c, const my_w_string& d)
{
    return a.concat_utf8(";").concat(b).concat_utf8(";").concat(c).concat_utf8(";").concat(d);
}

}  // namespace

Tf_piece_2d_properties_window::Tf_piece_2d_properties_window(QWidget* parent)
    : TForm(parent), g_inspector(std::make_unique<TProfGrid>(2, 11, 1, 1))
{
    setObjectName("f_piece_2d_properties_window");
    QFont f(QStringLiteral("Segoe UI"));
    f.setPointSize(9);
    setFont(f);
    g_inspector->set_column_width(0, 133);
    g_inspector->set_column_width(1, 223);
    g_inspector->setDefaultRowHeight(17);
    QFont grid_font(QStringLiteral("Arial"));
    grid_font.setPointSize(10);
    g_inspector->setFont(grid_font);
    // The view shows the grid and is a child of the window. The destructor deletes it explicitly
    // because the grid member is destroyed before the base widget deletes its children, and
    // otherwise the view would outlive the grid.
    g_inspector_view = new TProfGridView(*g_inspector, this);

    p_buttons = new TPanel(this);
    b_ok = new TButton(QStringLiteral("OK"), p_buttons, mrOk);
    b_ok->setDefault(true);
    auto* buttons = new QHBoxLayout(p_buttons);
    buttons->addStretch();
    buttons->addWidget(b_ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(g_inspector_view);
    layout->addWidget(p_buttons);
    // Room for all eleven rows at the grid font's row height.
    resize(133 + 223 + 40, 11 * 28 + 70);
}

Tf_piece_2d_properties_window::~Tf_piece_2d_properties_window()
{
    delete g_inspector_view;
}

void Tf_piece_2d_properties_window::set_captions()
{
    const t_ui_texts& t = ui_texts;
    setWindowTitle(ui_text(t.properties));
    // Captions in row order: row 0 is the header, and rows 1 to 10 name the values that show_piece
    // writes.
    const QString captions[] = {ui_text(t.properties), ui_text(t.length),   ui_text(t.width),
                                ui_text(t.top),        ui_text(t.left),     ui_text(t.bottom),
                                ui_text(t.right),      ui_text(t.label),    ui_text(t.customer),
                                ui_text(t.edge_bands), ui_text(t.grinding)};
    for (int row = 0; row < 11; ++row)
        g_inspector->set_text(0, row, captions[row]);
    g_inspector->set_text(value_col, 0, ui_text(t.value));
}

void Tf_piece_2d_properties_window::on_form_show()
{
    set_captions();
    QFont font = g_inspector->Font();
    // Replaces the Arial font set in the constructor with the grid font from the settings.
    set_tfont_from_cad_font(font, app_settings.ui_settings.font_grid);
    g_inspector->setFont(font);
}

void Tf_piece_2d_properties_window::show_piece(const t_piece_fractional_2d& piece)
{
    // The corners under the names the tabular window gives them: the y of
    // a corner is its distance from the top edge, its x from the left.
    const my_w_string values[] = {
        fraction_text(piece.length),
        fraction_text(piece.width),
        fraction_text(piece.top_y),
        fraction_text(piece.top_x),
        fraction_text(piece.bottom_y),
        fraction_text(piece.bottom_x),
        piece.label,
        piece.customer,
        joined(piece.edge_band.top_name, piece.edge_band.left_name, piece.edge_band.bottom_name,
               piece.edge_band.right_name),
        joined(fraction_text(piece.grinding.top_thick), fraction_text(piece.grinding.left_thick),
               fraction_text(piece.grinding.bottom_thick), fraction_text(piece.grinding.right_thick)),
    };
    // Row 0 is the header, so value i goes to row i + 1.
    for (int row = 1; row <= 10; ++row)
        g_inspector->set_text(value_col, row, to_qstring(values[row - 1]));
}

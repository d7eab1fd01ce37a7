/*
 * Shows one result as read-only tables. For a 2D sheet these are its pieces, wastes, cuts and, for
 * multi-stage only, relative cuts; for a 1D bar, its pieces. set_source records which result to
 * show, and FormShow then sets the font, header texts, column widths and visible tabs and fills
 * the grids from that result, so set_source must come first. Column positions and widths come from
 * the application's column settings, and a column with a negative position is left out. The
 * toolbar exports or prints the active pieces table through optional services, or writes a cut
 * list as a text file with CRLF line ends.
 */
#include "views/tabular_view_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "core/results/solution_fractional_1d.h"
#include "core/results/solution_fractional_2d.h"
#include "engine/cutting_engine.h"
#include "grids/grid_row_look.h"
#include "platform/atomic_file.h"
#include "ui/application.h"
#include "ui/cad_font_conversion.h"
#include "ui/dialog_responder.h"
#include "ui/page_control.h"
#include "ui/prof_grid_view.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"
#include "storage/app_settings.h"
#include "storage/cut_list_text.h"
#include "storage/date_time.h"
#include "storage/list_separator.h"
#include "storage/number_texts.h"
#include "storage/project_files.h"
#include "storage/spreadsheet_version.h"

// The destructor clears this pointer only when it points at the window being destroyed.
Tf_tabular_view_window* f_tabular_view_window = nullptr;

namespace {

constexpr int first_column_min_width = 20;
constexpr int other_columns_min_width = 70;
constexpr int place_decimals_1d = 3;
constexpr double print_header_distance = 0.01;

// A grid view that owns its grid and lets the grid go first.
class t_owned_grid_view : public TProfGridView {
public:
    // The base view is built on the grid while the argument still owns it; only then does owned_
    // take it over, so the grid lives as long as the view.
    t_owned_grid_view(std::unique_ptr<TProfGrid> grid, QWidget* parent)
        : TProfGridView(*grid, parent), owned_(std::move(grid))
    {
    }
    ~t_owned_grid_view() override { owned_.reset(); }

private:
    std::unique_ptr<TProfGrid> owned_;
};

// Builds a tab page whose only child is a grid view filling it, hands the page back through page
// and returns the grid. The view owns the grid, so the returned pointer is valid while the page
// lives. Each column gets a minimum width, the first narrower than the rest. The row count ends at
// header_rows, so the table starts with headers only.
TProfGrid* add_grid_page(TPageControl* pages, TTabSheet*& page, const char* page_name, const char* grid_name,
                         int header_rows, int columns)
{
    page = new TTabSheet(pages, QString());
    page->setObjectName(page_name);
    auto grid = std::make_unique<TProfGrid>(columns, header_rows + 1, 1, header_rows);
    TProfGrid* raw = grid.get();
    auto* view = new t_owned_grid_view(std::move(grid), page);
    view->setObjectName(grid_name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    raw->setEditable(false);
    raw->setMultiLineCells(true);
    for (int c = 0; c < raw->ColCount(); ++c)
        raw->set_column_min_width(c, c == 0 ? first_column_min_width : other_columns_min_width);
    raw->setRowCount(header_rows);
    return raw;
}

QString text_of(const fractional_double& value)
{
    return to_qstring(fractional_to_text(value));
}

// A negative position means the column has no place in the grid; the text is dropped.
void put(TProfGrid& grid, const column_entry& entry, int row, const QString& text)
{
    if (entry.position >= 0)
        grid.set_text(entry.position, row, text);
}

void put_header(TProfGrid& grid, const column_entry& entry, int row, const QString& text)
{
    put(grid, entry, row, text);
}

// Back to the header rows, then one empty row per item.
void start_table(TProfGrid& grid, int items)
{
    grid.setRowCount(grid.FixedRows());
    grid.setRowCount(grid.FixedRows() + items);
}

// Positions outside the grid are ignored; a hidden column still gets its width, ready for when it
// is shown.
void set_width(TProfGrid& grid, const column_entry& entry, bool visible = true)
{
    if (entry.position < 0 || entry.position >= grid.ColCount())
        return;
    grid.set_column_visible(entry.position, visible);
    grid.set_column_width(entry.position, column_width_or_default(entry));
}

const t_columns_settings& columns()
{
    return app_settings.ui_settings.columns;
}

}  // namespace

// Turns each bare LF into CRLF, leaves an existing CRLF alone and adds a final CRLF when the text
// does not end in LF. "a\nb" becomes "a\r\nb\r\n", "a\r\n" stays as it is, and empty text stays
// empty. A lone CR passes through unchanged.
std::string cut_program_file_bytes(const std::string& text)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16 + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\n') {
            if (i == 0 || text[i - 1] != '\r')
                bytes += '\r';
            bytes += '\n';
        } else {
            bytes += ch;
        }
    }
    if (!bytes.empty() && bytes.back() != '\n')
        bytes += "\r\n";
    return bytes;
}

Tf_tabular_view_window::Tf_tabular_view_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_tabular_view_window");
    resize(800, 500);
    toolbar = new QToolBar(this);
    tb_export = new QToolButton(toolbar);
    tb_export->setObjectName("tb_export");
    tb_print = new QToolButton(toolbar);
    tb_print->setObjectName("tb_print");
    tb_advanced_export = new QToolButton(toolbar);
    tb_advanced_export->setObjectName("tb_advanced_export");
    for (QToolButton* b : {tb_export, tb_print, tb_advanced_export})
        toolbar->addWidget(b);
    connect(tb_export, &QToolButton::clicked, this, guarded([this] { tb_exportClick(); }));
    connect(tb_print, &QToolButton::clicked, this, guarded([this] { tb_printClick(); }));
    connect(tb_advanced_export, &QToolButton::clicked, this, guarded([this] { tb_advanced_exportClick(); }));

    pc_main = new TPageControl(this);
    pc_main->setObjectName("pc_main");
    const t_columns_settings& c = columns();
    // Each grid gets as many columns as its settings place; the pieces grid has two header rows,
    // the rest one.
    g_pieces_2d = add_grid_page(pc_main, ts_pieces_2d, "ts_pieces_2d", "g_pieces_2d", 2, c.pieces_2d.count_placed());
    g_wastes_2d = add_grid_page(pc_main, ts_wastes_2d, "ts_wastes_2d", "g_wastes_2d", 1, c.wastes_2d.count_placed());
    g_cuts_2d = add_grid_page(pc_main, ts_cuts_2d, "ts_cuts_2d", "g_cuts_2d", 1, c.cuts_2d.count_placed());
    g_cuts_relative_2d = add_grid_page(pc_main, ts_cuts_relative_2d, "ts_cuts_relative_2d", "g_cuts_relative_2d", 1,
                                       c.cuts_relative_2d.count_placed());
    g_pieces_1d = add_grid_page(pc_main, ts_pieces_1d, "ts_pieces_1d", "g_pieces_1d", 1, c.pieces_1d.count_placed());
    connect(pc_main, &QTabWidget::currentChanged, this, guarded([this] { pc_mainChange(); }));

    // The pieces table: single columns span both header rows, the edge
    // bands and the grinding are groups of four over their side names.
    const t_pieces_2d_columns& p = c.pieces_2d;
    // The rotated column shows a check box, set by set_checked in fill_pieces_2d instead of text.
    if (p.rotated.position >= 0)
        g_pieces_2d->set_column_format(p.rotated.position, TColumnFormat::check_box);
    for (const column_entry* single : {&p.index, &p.length, &p.height, &p.top, &p.left, &p.bottom, &p.right,
                                       &p.rotated, &p.label, &p.customer})
        if (single->position >= 0)
            g_pieces_2d->merge_cells(single->position, 0, single->position, 1);
    // A group is merged only when both its end columns are placed; its header text goes into the
    // top column, where the merged cell begins.
    if (p.edge_band_top.position >= 0 && p.edge_band_right.position >= 0)
        g_pieces_2d->merge_cells(p.edge_band_top.position, 0, p.edge_band_right.position, 0);
    if (p.grinding_top.position >= 0 && p.grinding_right.position >= 0)
        g_pieces_2d->merge_cells(p.grinding_top.position, 0, p.grinding_right.position, 0);

    bb_ok = new TButton("OK", this, mrOk);
    bb_ok->setObjectName("bb_ok");
    bb_ok->setDefault(true);
    bb_cancel = new TButton(QString(), this, mrCancel);
    bb_cancel->setObjectName("bb_cancel");
    bb_cancel->Cancel = true;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bb_ok);
    buttons->addWidget(bb_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(toolbar);
    layout->addWidget(pc_main, 1);
    layout->addLayout(buttons);

    // tb_exportClick treats a name without extension as csv and sends any other extension through
    // the Excel check.
    sdExcel.DefaultExt = "xlsx";
    sdExcel.Filter = "Excel files (*.xlsx;*.xls)|*.xlsx;*.xls|Comma separated (*.csv)|*.csv";
    sdExcel.OverwritePrompt = true;
    sd_export.DefaultExt = "txt";
    sd_export.Filter = "Text files (*.txt)|*.txt";
    sd_export.OverwritePrompt = true;
}

Tf_tabular_view_window::~Tf_tabular_view_window()
{
    if (f_tabular_view_window == this)
        f_tabular_view_window = nullptr;
}

// The pointers are only kept, so the result must outlive the window's use of it. The edge-band and
// grinding switches change only for sheet modes, and the 1D table never reads them. A mode outside
// both ranges leaves both sources null.
void Tf_tabular_view_window::set_source(int mode, const t_solution_fractional_2d* sheet,
                                        const t_solution_fractional_1d* bar, int index, bool edge_bands, bool grinding)
{
    source_mode = mode;
    source_sheet = nullptr;
    source_bar = nullptr;
    source_index = index;
    if (mode == tabular_mode_bar_1d) {
        source_bar = bar;
    } else if (mode >= tabular_mode_guillotine && mode <= tabular_mode_multi_stage) {
        source_sheet = sheet;
        show_edge_bands = edge_bands;
        show_grinding = grinding;
    }
}

// Row 0 of the pieces table holds the single column names and the two group names; row 1 holds the
// side names under each group. Both cut tables get the same headers, level included.
void Tf_tabular_view_window::set_captions()
{
    setWindowTitle(ui_text(ui_texts.tabular));
    tb_export->setText(ui_text(ui_texts.export_caption));
    tb_print->setText(ui_text(ui_texts.print));
    tb_advanced_export->setText(ui_text(ui_texts.export_caption) + " (" + ui_text(ui_texts.advanced) + ")");
    bb_cancel->setText(ui_text(ui_texts.cancel));
    ts_pieces_2d->setCaption(ui_text(ui_texts.pieces));
    ts_wastes_2d->setCaption(ui_text(ui_texts.waste));
    ts_cuts_2d->setCaption(ui_text(ui_texts.cuts));
    ts_cuts_relative_2d->setCaption(ui_text(ui_texts.cuts_relative));
    ts_pieces_1d->setCaption(ui_text(ui_texts.pieces));

    const QString top = ui_text(ui_texts.top), left = ui_text(ui_texts.left), bottom = ui_text(ui_texts.bottom),
                  right = ui_text(ui_texts.right), length = ui_text(ui_texts.length),
                  width = ui_text(ui_texts.width);
    const t_columns_settings& c = columns();
    const t_pieces_2d_columns& p = c.pieces_2d;
    TProfGrid& g = *g_pieces_2d;
    put_header(g, p.index, 0, "#");
    put_header(g, p.length, 0, length);
    put_header(g, p.height, 0, width);
    put_header(g, p.top, 0, top);
    put_header(g, p.left, 0, left);
    put_header(g, p.bottom, 0, bottom);
    put_header(g, p.right, 0, right);
    put_header(g, p.rotated, 0, ui_text(ui_texts.rotated));
    put_header(g, p.label, 0, ui_text(ui_texts.label));
    put_header(g, p.edge_band_top, 0, ui_text(ui_texts.edge_bands));
    put_header(g, p.grinding_top, 0, ui_text(ui_texts.grinding));
    put_header(g, p.customer, 0, ui_text(ui_texts.customer_name));
    for (const auto& [entry, side] : {std::pair{&p.edge_band_top, top}, {&p.edge_band_left, left},
                                      {&p.edge_band_bottom, bottom}, {&p.edge_band_right, right},
                                      {&p.grinding_top, top}, {&p.grinding_left, left},
                                      {&p.grinding_bottom, bottom}, {&p.grinding_right, right}})
        put_header(g, *entry, 1, side);

    const t_wastes_2d_columns& w = c.wastes_2d;
    for (const auto& [entry, text] : {std::pair{&w.index, QString("#")}, {&w.length, length}, {&w.width, width},
                                      {&w.top, top}, {&w.left, left}, {&w.bottom, bottom}, {&w.right, right}})
        put_header(*g_wastes_2d, *entry, 0, text);

    for (const auto& [grid, set] : {std::pair{g_cuts_2d, &c.cuts_2d}, {g_cuts_relative_2d, &c.cuts_relative_2d}})
        for (const auto& [entry, text] :
             {std::pair{&set->index, QString("#")}, {&set->top, top}, {&set->left, left}, {&set->bottom, bottom},
              {&set->right, right}, {&set->thickness, ui_text(ui_texts.thickness)},
              {&set->level, ui_text(ui_texts.level)}})
            put_header(*grid, *entry, 0, text);

    const t_pieces_1d_columns& o = c.pieces_1d;
    // The 1D start and end columns are headed with the words for left and right.
    for (const auto& [entry, text] : {std::pair{&o.index, QString("#")}, {&o.length, length}, {&o.start_bottom, left},
                                      {&o.end_bottom, right}, {&o.label, ui_text(ui_texts.label)},
                                      {&o.customer, ui_text(ui_texts.customer_name)}})
        put_header(*g_pieces_1d, *entry, 0, text);
}

// Only the pieces tables get their widths here. In the 2D table the edge-band and grinding groups
// are shown or hidden by the switches that set_source stored.
void Tf_tabular_view_window::set_column_widths()
{
    const t_columns_settings& c = columns();
    if (source_mode == tabular_mode_bar_1d) {
        const t_pieces_1d_columns& o = c.pieces_1d;
        for (const column_entry* e : {&o.index, &o.length, &o.start_bottom, &o.end_bottom, &o.label, &o.customer})
            set_width(*g_pieces_1d, *e);
        return;
    }
    const t_pieces_2d_columns& p = c.pieces_2d;
    for (const column_entry* e :
         {&p.index, &p.length, &p.height, &p.top, &p.left, &p.bottom, &p.right, &p.label, &p.customer, &p.rotated})
        set_width(*g_pieces_2d, *e);
    for (const column_entry* e : {&p.edge_band_top, &p.edge_band_left, &p.edge_band_bottom, &p.edge_band_right})
        set_width(*g_pieces_2d, *e, show_edge_bands);
    for (const column_entry* e : {&p.grinding_top, &p.grinding_left, &p.grinding_bottom, &p.grinding_right})
        set_width(*g_pieces_2d, *e, show_grinding);
}

// The font comes first and the captions and widths before the fill, so every table is filled with
// its headers and columns already in place. A mode outside both ranges fills nothing and leaves
// the tabs as they were.
void Tf_tabular_view_window::FormShow()
{
    QFont font;
    set_tfont_from_cad_font(font, app_settings.ui_settings.font_grid);
    for (TProfGrid* g : {g_pieces_2d, g_wastes_2d, g_cuts_2d, g_cuts_relative_2d, g_pieces_1d})
        g->setFont(font);
    set_captions();
    set_column_widths();
    // A bar hides every sheet tab, so only the 1D pieces table can be active.
    if (source_mode == tabular_mode_bar_1d) {
        for (TTabSheet* page : {ts_pieces_2d, ts_wastes_2d, ts_cuts_2d, ts_cuts_relative_2d})
            page->setTabVisible(false);
        ts_pieces_1d->setTabVisible(true);
        fill_pieces_1d();
        pc_main->setActivePage(ts_pieces_1d);
    } else if (source_mode >= tabular_mode_guillotine && source_mode <= tabular_mode_multi_stage) {
        ts_pieces_1d->setTabVisible(false);
        for (TTabSheet* page : {ts_pieces_2d, ts_wastes_2d, ts_cuts_2d})
            page->setTabVisible(true);
        fill_pieces_2d();
        fill_wastes_2d();
        fill_cuts_2d(*g_cuts_2d, false);
        // Relative cuts are shown and filled only for multi-stage results; for other modes their
        // tab is hidden and the grid keeps whatever it held.
        const bool multi_stage = source_mode == tabular_mode_multi_stage;
        ts_cuts_relative_2d->setTabVisible(multi_stage);
        if (multi_stage)
            fill_cuts_2d(*g_cuts_relative_2d, true);
        pc_main->setActivePage(ts_pieces_2d);
    }
    // The page may have been the pieces page already, when no change of
    // page tells the buttons.
    pc_mainChange();
    sdExcel.InitialDir = to_qstring(project_files.results_dir);
}

// A null source gives a header-only table. Top and bottom come from the y coordinates and left and
// right from the x ones, and the height column holds the piece's width. The loop leaves the index
// column empty; renumber_grid_index_column numbers it afterwards, from the first row below the
// headers.
void Tf_tabular_view_window::fill_pieces_2d()
{
    TProfGrid& g = *g_pieces_2d;
    const int count = source_sheet ? source_sheet->num_pieces() : 0;
    start_table(g, count);
    if (count == 0)
        return;
    const t_pieces_2d_columns& p = columns().pieces_2d;
    {
        t_grid_update update(g);
        for (int i = 0; i < count; ++i) {
            const t_piece_fractional_2d& piece = source_sheet->pieces[static_cast<std::size_t>(i)];
            const int row = g.FixedRows() + i;
            put(g, p.length, row, text_of(piece.length));
            put(g, p.height, row, text_of(piece.width));
            put(g, p.top, row, text_of(piece.top_y));
            put(g, p.left, row, text_of(piece.top_x));
            put(g, p.bottom, row, text_of(piece.bottom_y));
            put(g, p.right, row, text_of(piece.bottom_x));
            if (p.rotated.position >= 0)
                g.set_checked(p.rotated.position, row, piece.rotated != 0);
            put(g, p.label, row, to_qstring(piece.label));
            put(g, p.edge_band_top, row, to_qstring(piece.edge_band.top_name));
            put(g, p.edge_band_left, row, to_qstring(piece.edge_band.left_name));
            put(g, p.edge_band_bottom, row, to_qstring(piece.edge_band.bottom_name));
            put(g, p.edge_band_right, row, to_qstring(piece.edge_band.right_name));
            put(g, p.grinding_top, row, text_of(piece.grinding.top_thick));
            put(g, p.grinding_left, row, text_of(piece.grinding.left_thick));
            put(g, p.grinding_bottom, row, text_of(piece.grinding.bottom_thick));
            put(g, p.grinding_right, row, text_of(piece.grinding.right_thick));
            put(g, p.customer, row, to_qstring(piece.customer));
        }
    }
    renumber_grid_index_column(g, g.FixedRows());
}

void Tf_tabular_view_window::fill_wastes_2d()
{
    TProfGrid& g = *g_wastes_2d;
    const int count = source_sheet ? source_sheet->num_wastes() : 0;
    start_table(g, count);
    if (count == 0)
        return;
    const t_wastes_2d_columns& w = columns().wastes_2d;
    {
        t_grid_update update(g);
        for (int i = 0; i < count; ++i) {
            const t_waste_fractional_2d& waste = source_sheet->wastes[static_cast<std::size_t>(i)];
            const int row = g.FixedRows() + i;
            put(g, w.length, row, text_of(waste.length));
            put(g, w.width, row, text_of(waste.width));
            put(g, w.top, row, text_of(waste.top_y));
            put(g, w.left, row, text_of(waste.top_x));
            put(g, w.bottom, row, text_of(waste.bottom_y));
            put(g, w.right, row, text_of(waste.bottom_x));
        }
    }
    renumber_grid_index_column(g, g.FixedRows());
}

// relative chooses both the list (cuts_relative or cuts) and its column settings; only the
// relative table gets the level. A null source gives a header-only table.
void Tf_tabular_view_window::fill_cuts_2d(TProfGrid& g, bool relative)
{
    const std::vector<t_cut_fractional>* cuts =
        source_sheet ? (relative ? &source_sheet->cuts_relative : &source_sheet->cuts) : nullptr;
    const int count = cuts ? static_cast<int>(cuts->size()) : 0;
    start_table(g, count);
    if (count == 0)
        return;
    const t_cuts_2d_columns& c = relative ? columns().cuts_relative_2d : columns().cuts_2d;
    {
        t_grid_update update(g);
        for (int i = 0; i < count; ++i) {
            const t_cut_fractional& cut = (*cuts)[static_cast<std::size_t>(i)];
            const int row = g.FixedRows() + i;
            put(g, c.top, row, text_of(cut.top_y));
            put(g, c.left, row, text_of(cut.top_x));
            put(g, c.bottom, row, text_of(cut.bottom_y));
            put(g, c.right, row, text_of(cut.bottom_x));
            put(g, c.thickness, row, text_of(cut.thickness));
            if (relative)
                put(g, c.level, row, QString::number(cut.level));
        }
    }
    renumber_grid_index_column(g, g.FixedRows());
}

// The end is the start plus the length, both written with place_decimals_1d decimals: a start of
// 100 and a length of 250.5 give 100 and 350.5.
void Tf_tabular_view_window::fill_pieces_1d()
{
    TProfGrid& g = *g_pieces_1d;
    const int count = source_bar ? source_bar->num_pieces() : 0;
    start_table(g, count);
    if (count == 0)
        return;
    const t_pieces_1d_columns& o = columns().pieces_1d;
    {
        t_grid_update update(g);
        for (int i = 0; i < count; ++i) {
            const t_piece_fractional_1d& piece = source_bar->pieces[static_cast<std::size_t>(i)];
            const int row = g.FixedRows() + i;
            put(g, o.length, row, text_of(piece.length));
            put(g, o.start_bottom, row, to_qstring(fractional_to_text_fixed(piece.start_top_x, place_decimals_1d)));
            put(g, o.end_bottom, row,
                to_qstring(fractional_to_text_fixed(piece.start_top_x + piece.length, place_decimals_1d)));
            put(g, o.label, row, to_qstring(piece.label));
            put(g, o.customer, row, to_qstring(piece.customer));
        }
    }
    renumber_grid_index_column(g, g.FixedRows());
}

// Advanced export works only on the cut pages. Export needs either export service, and print needs
// both print services.
void Tf_tabular_view_window::pc_mainChange()
{
    TTabSheet* page = pc_main->ActivePage();
    tb_advanced_export->setEnabled(page == ts_cuts_2d || page == ts_cuts_relative_2d);
    // Only the pieces tables are exported and printed; the cuts leave as
    // a cut program. Nor is what nothing can carry out offered.
    const bool pieces = active_pieces_grid() != nullptr;
    tb_export->setEnabled(pieces && (services.export_grid_to_text_file || services.export_grid_to_excel));
    tb_print->setEnabled(pieces && services.run_print_dialog && services.print_grid);
}

// Returns null on the waste and cut pages, which disables export and print there.
TProfGrid* Tf_tabular_view_window::active_pieces_grid() const
{
    TTabSheet* page = pc_main->ActivePage();
    if (page == ts_pieces_1d)
        return g_pieces_1d;
    if (page == ts_pieces_2d)
        return g_pieces_2d;
    return nullptr;
}

// The suggested name is the pieces caption and a timestamp. A missing extension becomes .csv and
// is written as text with the user's list separator; a missing text service counts as a failed
// write. Any other extension is first adjusted by fit_excel_file_extension, which can refuse it.
// result stays 1 when no Excel service is set and is still handed to the error display.
void Tf_tabular_view_window::tb_exportClick()
{
    TProfGrid* grid = active_pieces_grid();
    if (!grid)
        return;
    sdExcel.FileName = ui_text(ui_texts.pieces) + "_" + to_qstring(make_timestamp_text());
    if (!sdExcel.Execute())
        return;
    QString path = sdExcel.FileName;
    QString extension = QFileInfo(path).suffix().toLower();
    if (extension.isEmpty()) {
        path += ".csv";
        extension = "csv";
    }
    if (extension == "csv") {
        bool written = false;
        {
            t_busy_cursor busy;
            written = services.export_grid_to_text_file &&
                      services.export_grid_to_text_file(*grid, path, user_list_separator());
        }
        if (!written)
            MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + path, mtError, mbOK);
        return;
    }
    my_w_string name = to_w_string(path);
    if (!fit_excel_file_extension(name)) {
        MessageDlg(ui_text(ui_texts.office_not_installed), mtError, mbOK);
        return;
    }
    path = to_qstring(name);
    int result = 1;
    {
        t_busy_cursor busy;
        if (services.export_grid_to_excel)
            result = services.export_grid_to_excel(*grid, path);
    }
    if (services.show_grid_export_error)
        services.show_grid_export_error(result, path);
}

void Tf_tabular_view_window::tb_printClick()
{
    TProfGrid* grid = active_pieces_grid();
    // Printing stops when the print dialog returns false; the table prints under the window title,
    // with the pieces caption.
    if (!grid || !services.print_grid || !services.run_print_dialog || !services.run_print_dialog())
        return;
    services.print_grid(*grid, windowTitle(), ui_text(ui_texts.pieces), print_header_distance);
}

// list_kind is 0 for the cuts page and 1 for the relative cuts page; it chooses the options passed
// to the dialog, the file-name caption and the list that is built. With source_index 2 the name
// holds the cuts caption, the sheet word, "#3" and a timestamp. Without a cutting engine the
// layout kind is 0. The text is built in UTF-8, given CRLF line ends and written in one atomic
// step, and a failed write is reported with the path.
void Tf_tabular_view_window::tb_advanced_exportClick()
{
    TTabSheet* page = pc_main->ActivePage();
    if (!source_sheet || (page != ts_cuts_2d && page != ts_cuts_relative_2d))
        return;
    const int list_kind = page == ts_cuts_2d ? 0 : 1;
    if (!services.run_cut_program_options || !services.run_cut_program_options(*source_sheet, list_kind))
        return;
    const QString caption = list_kind == 0 ? ui_text(ui_texts.cuts) : ui_text(ui_texts.cuts_relative);
    sd_export.FileName = caption + "_" + ui_text(ui_texts.sheet) + "#" + QString::number(source_index + 1) + "_" +
                         to_qstring(make_timestamp_text());
    if (!sd_export.Execute())
        return;
    bool written = false;
    {
        t_busy_cursor busy;
        my_utf8_string text;
        const int layout_kind = cutting_engine ? cutting_engine->parameters.rectangular.which_optimization_engine : 0;
        build_cut_list_text_2d_utf8(*source_sheet, text, app_settings.show_results.export_cuts_settings, layout_kind,
                                    list_kind);
        written = write_file_atomically(sd_export.FileName.toStdString(), cut_program_file_bytes(text.c_str()));
    }
    if (!written)
        MessageDlg(ui_text(ui_texts.cannot_save_the_file) + ": " + sd_export.FileName, mtError, mbOK);
}

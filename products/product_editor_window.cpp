/*
 * Runs a two-pane product editor window: the left grid lists products and the right grid holds the
 * parts of the product selected there, with tool bars, column check boxes, OK/append/Cancel
 * buttons, and hidden combo boxes that the parts grid uses as cell editors. The constructor builds
 * the widgets and then wires Qt signals and grid callbacks; show_editor prepares fonts, headers,
 * combos, splitter sizes and captions each time the window is shown, then selects the first
 * product. The shared state is the "current product": store_current_product writes the parts grid
 * and row names back into it, and show_selected_product reloads the grid from the newly selected
 * row. Every path that moves or changes the products selection stores first and shows afterwards.
 * Row inserts and deletes clear the current product first, so a store run by a selection handler
 * cannot write into the wrong product.
 */
#include "products/product_editor_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "engine/cutting_engine.h"
#include "grids/catalogue_combos.h"
#include "grids/clipboard_copy.h"
#include "grids/extra_components_of_parts_grid.h"
#include "grids/grain_images.h"
#include "grids/grid_cells.h"
#include "grids/grid_column_setup.h"
#include "grids/grid_row_look.h"
#include "grids/parts_grid_operations.h"
#include "grids/parts_neighbour_windows.h"
#include "platform/file_names.h"
#include "products/product_picture_service.h"
#include "products/product_rows.h"
#include "storage/app_settings.h"
#include "storage/materials_types.h"
#include "translations/ui_texts.h"
#include "ui/application.h"
#include "ui/cad_font_conversion.h"
#include "ui/clipboard.h"
#include "ui/combo_box.h"
#include "ui/combo_box_ex.h"
#include "ui/dialog_responder.h"
#include "ui/font_metrics.h"
#include "ui/model_cut_vcl_module.h"
#include "ui/panel.h"
#include "ui/prof_grid_print.h"
#include "ui/prof_grid_view.h"
#include "ui/ui_text.h"

namespace {

// Column count of the products grid; setup_grids loops over it, and set_captions heads four
// columns (index, name, label, picture).
constexpr int products_col_count = 4;

// Sets the Qt object name and returns the same pointer, so each widget can be created, named and
// stored in one expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// Adds a tool button with its text under the icon. The image index selects from il_parts_stock; a
// negative index, an index past the list's end, or a missing module gives a button with no icon.
QToolButton* add_tool_button(QToolBar* bar, const char* name, int image)
{
    auto* button = named(new QToolButton(bar), name);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (image >= 0 && dm_model_cut_vcl && image < dm_model_cut_vcl->il_parts_stock.Count())
        button->setIcon(QIcon(dm_model_cut_vcl->il_parts_stock.image(image)));
    bar->addWidget(button);
    return button;
}

// The caption button of a tool bar: a flat, bold title.
QToolButton* add_caption_button(QToolBar* bar, const char* name)
{
    auto* button = named(new QToolButton(bar), name);
    button->setAutoRaise(true);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    bar->addWidget(button);
    return button;
}

// Walks the parent chain starting at the widget itself, so a widget counts as inside itself; a
// null widget returns false.
bool is_inside(const QWidget* widget, const QWidget* container)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == container)
            return true;
    return false;
}

// Short helper for building QStrings from UTF-8 literals in the caption code.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

}  // namespace

// build_controls must run before connect_events, because the connections need the buttons and
// combos to exist already. The parts grid is built with different constructor arguments from the
// products grid.
t_product_editor::t_product_editor(TForm& form, t_product_editor_kind kind)
    : sgProducts(products_col_count, 1, 1, 1), sgParts(5, 3, 0, 2), form_(form), kind_(kind)
{
    build_controls();
    connect_events();

    // The filters use "description|pattern" pairs; the import dialog offers Excel workbooks and
    // CSV files.
    od_load_parts.DefaultExt = "xml";
    od_load_parts.Filter = "XML (*.xml)|*.xml";
    od_import_parts_excel.Filter = "Excel (*.xlsx;*.xls)|*.xlsx;*.xls|CSV (*.csv)|*.csv";
}

t_product_editor::~t_product_editor()
{
    // The window's widgets outlive this part of it; a focus change while
    // they go must not reach it.
    QObject::disconnect(focus_connection_);
}

// Lays the form out as a vertical stack: a horizontal splitter holding the products panel and the
// parts panel, then a bottom row of buttons. The three combo boxes are parented to the form but
// hidden, because they only appear when the parts grid asks for an edit control.
void t_product_editor::build_controls()
{
    form_.setMinimumSize(400, 400);
    form_.resize(1000, 600);
    auto* layout = new QVBoxLayout(&form_);

    spt_products_parts = named(new TSplitter(Qt::Horizontal, &form_), "spt_products_parts");
    spt_products_parts->setMinSize(200);
    spt_products_parts->setChildrenCollapsible(false);
    layout->addWidget(spt_products_parts, 1);

    p_products = named(new TPanel(spt_products_parts), "p_products");
    auto* products_layout = new QVBoxLayout(p_products);
    products_layout->setContentsMargins(0, 0, 0, 0);
    tb_products = named(new QToolBar(p_products), "tb_products");
    pProducts = add_caption_button(tb_products, "pProducts");
    product_add_tb = add_tool_button(tb_products, "product_add_tb", 0);
    product_delete_tb = add_tool_button(tb_products, "product_delete_tb", 1);
    product_print_tb = add_tool_button(tb_products, "product_print_tb", 5);
    products_layout->addWidget(tb_products);
    sgProducts_view = named(new TProfGridView(sgProducts, p_products), "sgProducts");
    products_layout->addWidget(sgProducts_view, 1);
    spt_products_parts->addWidget(p_products);

    p_parts = named(new TPanel(spt_products_parts), "p_parts");
    auto* parts_layout = new QVBoxLayout(p_parts);
    parts_layout->setContentsMargins(0, 0, 0, 0);
    tb_parts = named(new QToolBar(p_parts), "tb_parts");
    pProductDefinition = add_caption_button(tb_parts, "pProductDefinition");
    parts_append_more_rows_tb = add_tool_button(tb_parts, "parts_append_more_rows_tb", 0);
    parts_delete_row_tb = add_tool_button(tb_parts, "parts_delete_row_tb", 1);
    parts_load_tb = add_tool_button(tb_parts, "parts_load_tb", 2);
    // The import button exists only for the simple editor kind; later code checks parts_import_tb
    // for null before touching it.
    if (kind_ == t_product_editor_kind::simple)
        parts_import_tb = add_tool_button(tb_parts, "parts_import_tb", 3);
    parts_extra_comp_tb = add_tool_button(tb_parts, "parts_extra_comp_tb", 4);
    parts_layout->addWidget(tb_parts);

    auto* boxes = new QWidget(p_parts);
    auto* boxes_layout = new QHBoxLayout(boxes);
    boxes_layout->setContentsMargins(4, 0, 4, 0);
    parts_cols_l = named(new QLabel(boxes), "parts_cols_l");
    boxes_layout->addWidget(parts_cols_l);
    // Each pair holds the address of a member pointer and its object name, so one loop creates,
    // names and stores all five column check boxes.
    for (auto [box, name] : {std::pair{&parts_cols_index_cb, "parts_cols_index_cb"},
                             std::pair{&parts_cols_texture_cb, "parts_cols_texture_cb"},
                             std::pair{&parts_cols_edgeband_cb, "parts_cols_edgeband_cb"},
                             std::pair{&parts_cols_grinding_cb, "parts_cols_grinding_cb"},
                             std::pair{&parts_cols_customer_cb, "parts_cols_customer_cb"}}) {
        *box = named(new QCheckBox(boxes), name);
        boxes_layout->addWidget(*box);
    }
    boxes_layout->addStretch(1);
    // Texture and customer columns start checked; the other three column boxes start unchecked.
    parts_cols_texture_cb->setChecked(true);
    parts_cols_customer_cb->setChecked(true);
    parts_layout->addWidget(boxes);

    sgParts_view = named(new TProfGridView(sgParts, p_parts), "sgParts");
    parts_layout->addWidget(sgParts_view, 1);
    spt_products_parts->addWidget(p_parts);
    // Gives the parts pane any extra width when the form is resized; the products pane keeps its
    // size.
    spt_products_parts->setStretchFactor(1, 1);
    // Wide enough for the products tool bar's buttons.
    spt_products_parts->setSizes({320, 680});

    auto* bottom = named(new QWidget(&form_), "p_bottom");
    auto* bottom_layout = new QHBoxLayout(bottom);
    bottom_layout->addStretch(1);
    // Each button carries a modal result: the append button ends the dialog with mrYes, OK with
    // mrOk, and Cancel with mrCancel. The caller can tell "OK and append to parts" from a plain OK
    // this way.
    product_append_to_parts_tb = named(new TButton(QString(), bottom, mrYes), "product_append_to_parts_tb");
    btnOk = named(new TButton("OK", bottom, mrOk), "btnOk");
    btnOk->setDefault(true);
    bbCancel = named(new TButton(QString(), bottom, mrCancel), "bbCancel");
    bbCancel->Cancel = true;
    bottom_layout->addWidget(product_append_to_parts_tb);
    bottom_layout->addWidget(btnOk);
    bottom_layout->addWidget(bbCancel);
    layout->addWidget(bottom);

    cb_sheets_bars_types = named(new TComboBox(&form_), "cb_sheets_bars_types");
    cb_sheets_bars_types->setEditable(true);
    cb_sheets_bars_types->hide();
    cb_edge_bands_types = named(new TComboBox(&form_), "cb_edge_bands_types");
    cb_edge_bands_types->setEditable(true);
    cb_edge_bands_types->hide();
    // Three grain items, with values 0 to 2, drawn from the grain image list. These values match
    // the clamp in OnGetEditControlResult.
    cbGrain = named(new TComboBoxEx(&form_), "cbGrain");
    cbGrain->setImages(&grain_image_list());
    for (int grain = 0; grain < 3; ++grain)
        cbGrain->add_item(QString(), grain);
    cbGrain->setMaxVisibleItems(3);
    cbGrain->hide();

}

// The products grid sorts on every column except index and picture, and the index column is
// read-only. The parts grid gets its columns from parts_columns(); a position below zero means
// that column is absent, so each special setup is skipped for it. Both grids are left with header
// rows only.
void t_product_editor::setup_grids()
{
    sgProducts.setEditable(true);
    sgProducts.setMultiLineCells(true);
    sgProducts.setClipboardKeys(true);
    for (int col = 0; col < products_col_count; ++col)
        sgProducts.set_column_sortable(col, col != products_index_col && col != products_picture_col);
    sgProducts.set_column_read_only(products_index_col, true);
    sgProducts.set_column_min_width(products_picture_col, 32);
    sgProducts.setRowCount(sgProducts.FixedRows());

    const t_parts_columns& c = parts_columns();
    setup_parts_grid_columns(sgParts, c);
    sgParts.setEditable(true);
    for (int col = 0; col < sgParts.ColCount(); ++col)
        sgParts.set_column_min_width(col, col == 0 ? 25 : 70);
    const int use_it = c.use_it.position;
    if (use_it >= 0) {
        sgParts.set_column_format(use_it, TColumnFormat::check_box);
        sgParts.set_column_check_box_default(use_it, true);
        sgParts.set_column_check_box_alignment(use_it, taLeftJustify);
        sgParts.set_column_center_vertically(use_it, true);
        sgParts.set_column_sortable(use_it, false);
    }
    const int rotation = c.allow_rotation.position;
    if (rotation >= 0) {
        sgParts.set_column_format(rotation, TColumnFormat::check_box);
        sgParts.set_column_check_box_default(rotation, true);
        sgParts.set_column_sortable(rotation, false);
        // Clears the rotation check box in row 1, the row that set_parts_header_captions uses for
        // the side names.
        sgParts.set_checked(rotation, 1, false);
    }
    if (c.grain.position >= 0)
        sgParts.set_column_sortable(c.grain.position, false);
    sgParts.setRowCount(sgParts.FixedRows());
    // With the parts grid emptied, no product stays current.
    clear_current_product();
}

// Every Qt connection uses the form as its context object, so it ends when the form is destroyed.
// The focus connection is kept in focus_connection_ so the destructor can cut it earlier.
void t_product_editor::connect_events()
{
    QObject::connect(product_add_tb, &QToolButton::clicked, &form_, [this] { product_add_tbClick(); });
    QObject::connect(product_delete_tb, &QToolButton::clicked, &form_, [this] { product_delete_tbClick(); });
    QObject::connect(product_print_tb, &QToolButton::clicked, &form_, [this] { product_print_tbClick(); });
    QObject::connect(parts_append_more_rows_tb, &QToolButton::clicked, &form_, [this] { append_parts_row(); });
    QObject::connect(parts_delete_row_tb, &QToolButton::clicked, &form_, [this] { parts_delete_row_tbClick(); });
    QObject::connect(parts_load_tb, &QToolButton::clicked, &form_, [this] { parts_load_tbClick(); });
    QObject::connect(parts_extra_comp_tb, &QToolButton::clicked, &form_, [this] { parts_extra_comp_tb_clicked(); });
    // The button's modal result is set before these run; the window closes
    // once the handler is done.
    QObject::connect(btnOk, &QPushButton::clicked, &form_, [this] { btnOkClick(); });
    QObject::connect(product_append_to_parts_tb, &QPushButton::clicked, &form_,
                     [this] { product_append_to_parts_tbClick(); });
    // Listens application-wide, because leaving the parts grid can only be seen from the focus
    // moving between any two widgets.
    focus_connection_ = QObject::connect(qApp, &QApplication::focusChanged, &form_,
                     [this](QWidget* old_focus, QWidget* new_focus) { on_focus_changed(old_focus, new_focus); });

    sgProducts.OnSelectCell = [this](TProfGrid&, int col, int row, bool& can_select) {
        sgProductsSelectCell(col, row, can_select);
    };
    sgProducts.OnCellChanged = [this](TProfGrid&, int col, int row, const QString&, QString& new_text,
                                      bool& can_exit) { sgProductsCellChanged(col, row, new_text, can_exit); };
    sgProducts.OnColumnResized = [this](TProfGrid&, int col, int) { sgProductsColumnResized(col); };
    // Writes the parts grid back into its product before rows are reordered. After the sort, the
    // selected row may belong to a different product.
    sgProducts.OnStartSort = [this](TProfGrid&, int) { store_current_product(); };
    sgProducts.OnEndSort = [this](TProfGrid&, int) { sgProductsEndSort(); };
    sgProducts.OnDblClick = [this](TProfGrid&, int col, int row) { sgProductsDblClick(col, row); };
    sgProducts.OnCompareCells = [](TProfGrid& grid, int col, int row1, int row2) {
        return grid.default_compare(col, row1, row2);
    };

    sgParts.OnCellChanged = [this](TProfGrid&, int col, int row, const QString&, QString& new_text, bool& can_exit) {
        sgPartsCellChanged(col, row, new_text, can_exit);
    };
    // Maps the kind of the column being edited to one of the hidden combos; the text kind returns
    // null, which asks the grid for its plain text editor.
    sgParts.OnGetEditControl = [this](TProfGrid&, int col, int, QComboBox*& control) {
        switch (sgPartsGetEditControl(parts_columns(), col)) {
        case t_parts_editor::materials: control = cb_sheets_bars_types; break;
        case t_parts_editor::grain: control = cbGrain; break;
        case t_parts_editor::edge_bands: control = cb_edge_bands_types; break;
        case t_parts_editor::text: control = nullptr; break;
        }
    };
    sgParts.OnGetEditControlResult = [this](TProfGrid& grid, int col, int row, QComboBox*, QString& text) {
        if (col != parts_columns().grain.position)
            return;
        // The combo's result text is parsed as a grain number and kept within 0..2. For example,
        // "5" gives 2, and non-numeric text parses as 0. The text is cleared and the grain is
        // applied through product_parts_grain_chosen instead.
        const int grain = std::clamp(text.toInt(), 0, 2);
        text.clear();
        product_parts_grain_chosen(grid, col, row, grain);
    };
    sgParts.OnCheckBoxClick = [this](TProfGrid& grid, int col, int row) {
        product_parts_check_box_changed(grid, parts_columns(), col, row);
    };
    sgParts.OnCompareCells = [this](TProfGrid& grid, int col, int row1, int row2) {
        return product_parts_compare_cells(grid, parts_columns(), col, row1, row2);
    };
    // After a parts sort, the index column is renumbered from the first data row, so the numbers
    // follow the new order.
    sgParts.OnEndSort = [](TProfGrid& grid, int) { renumber_grid_index_column(grid, grid.FixedRows()); };
    sgParts.OnKeyDown = [this](TProfGrid&, TKey key, TShiftState shift, bool& consumed) {
        sgPartsKeyDown(key, shift, consumed);
    };
    // Each pasted row widens the range that paste_into_parts later cleans.
    sgParts.OnPasteRow = [this](TProfGrid&, int row) { sgPartsPastePlainText(row); };
}

// The handler reacts only when the focus moves from inside the parts grid to another widget of the
// same visible form; only then does sgPartsExit run.
void t_product_editor::on_focus_changed(QWidget* old_focus, QWidget* new_focus)
{
    // The parts grid's own cell editors and drop-down lists are inside it.
    // A message box or another window taking the focus is no leaving: the
    // command that opened it is still at work on the grid.
    if (!old_focus || !is_inside(old_focus, sgParts_view) || is_inside(new_focus, sgParts_view))
        return;
    // A hidden form, or focus landing outside the form (for example while the window closes), is
    // also not treated as leaving the grid.
    if (!form_.isVisible() || !is_inside(new_focus, &form_))
        return;
    sgPartsExit();
}

// True when the selection is non-empty and its top row is a data row, not a fixed header row.
// Every products command checks this first.
bool t_product_editor::products_row_selected() const
{
    const QRect sel = sgProducts.Selection();
    return !sel.isEmpty() && sgProducts.is_data_row(sel.top());
}

// Reapplies settings that may have changed since the last showing: the grid font from the UI
// settings, the parts header and the optional index column, and the material and edge band lists.
// Edge bands are filled only when a cutting engine exists.
void t_product_editor::show_editor()
{
    QFont font = sgProducts.Font();
    set_tfont_from_cad_font(font, app_settings.ui_settings.font_grid);
    sgProducts.setFont(font);
    sgParts.setFont(font);

    setup_parts_grid_header(sgParts, parts_cols_index_cb->isChecked(), parts_columns());
    // With the index column shown, it becomes a fixed column, so it stays in place while the other
    // columns scroll.
    sgParts.setFixedCols(parts_cols_index_cb->isChecked() ? 1 : 0);

    fill_combo_with_material_types(*cb_sheets_bars_types, materials_types);
    if (cutting_engine)
        fill_combo_with_edge_bands(*cb_edge_bands_types, cutting_engine->edge_bands);

    // Keeps both panes usable: a parts pane under 100 pixels takes 100 from the products pane,
    // then the products pane is raised to at least 200. For example, {950, 50} becomes {850, 150},
    // and {150, 50} becomes {50, 150} and then {200, 150}.
    QList<int> sizes = spt_products_parts->sizes();
    if (sizes.size() == 2) {
        if (sizes[1] < 100) {
            sizes[0] -= 100;
            sizes[1] += 100;
        }
        sizes[0] = std::max(sizes[0], 200);
        spt_products_parts->setSizes(sizes);
    }

    set_captions();

    clear_current_product();
    // Selects the first data row's first movable cell if one exists; otherwise the selection is
    // cleared, so show_selected_product finds nothing and leaves no product current.
    if (sgProducts.is_data_row(sgProducts.FixedRows())) {
        sgProducts.set_current_cell(sgProducts.FixedCols(), sgProducts.FixedRows());
    } else {
        sgProducts.setSelection(QRect());
    }
    show_selected_product();
    update_product_buttons();
    update_parts_buttons();
    sgProducts.SetFocus();
}

// The parts grid is emptied with change handlers off, so the rows going away fire no cell change
// callbacks. Only after that is the new product's content loaded.
void t_product_editor::show_selected_product()
{
    {
        t_grid_change_handlers_off quiet(sgParts);
        sgParts.setRowCount(sgParts.FixedRows());
    }
    cut_other_grids();
    if (!products_row_selected()) {
        clear_current_product();
        return;
    }
    set_current_product_from_row(sgProducts.Selection().top());
    if (has_current_product())
        show_current_product_parts();
}

// Writes the open parts grid back into the current product, but only when the selected row is that
// product's own row.
void t_product_editor::store_current_product()
{
    if (!products_row_selected() || !has_current_product())
        return;
    const int row = sgProducts.Selection().top();
    // Only the selected row's own product takes the grids and the names.
    if (!current_product_is_of_row(row))
        return;
    // An edit the grid will not accept is cancelled, so the refused value is dropped rather than
    // stored.
    if (sgParts.EditorMode() && !sgParts.end_edit())
        sgParts.cancel_edit();
    store_parts_into_current_product();
    // A product left with no part rows gets the parts grid reset before the row's names are taken.
    if (sgParts.RowCount() <= sgParts.FixedRows())
        reset_parts_grid(sgParts);
    take_row_names(row);
}

// Runs before the grid moves to the new cell. It stores the product being left, then selects the
// target row itself so the right product is shown.
void t_product_editor::sgProductsSelectCell(int col, int row, bool& can_select)
{
    (void)col;
    (void)can_select;
    // Moving within the row already selected keeps the same product, so nothing is stored or
    // reloaded.
    if (row == sgProducts.Row() && products_row_selected() && sgProducts.Selection().top() == row)
        return;
    store_current_product();
    // The grid moves after this handler; the product shown is the one of
    // the row it moves to.
    sgProducts.setSelection(QRect(QPoint(std::max(col, 0), row), QPoint(std::max(col, 0), row)));
    show_selected_product();
    update_product_buttons();
    update_parts_buttons();
}

// Delete, print and append-to-parts all depend on the same test of the products grid.
void t_product_editor::update_product_buttons()
{
    const bool enabled = product_commands_enabled(sgProducts);
    product_delete_tb->setEnabled(enabled);
    product_print_tb->setEnabled(enabled);
    product_append_to_parts_tb->setEnabled(enabled);
}

// The add flag gates every command that adds rows (append, load, extra components, import);
// deleting rows has its own flag.
void t_product_editor::update_parts_buttons()
{
    const t_parts_buttons state = parts_buttons_state(has_current_product(), sgParts);
    parts_append_more_rows_tb->setEnabled(state.add);
    parts_load_tb->setEnabled(state.add);
    parts_extra_comp_tb->setEnabled(state.add);
    if (parts_import_tb)
        parts_import_tb->setEnabled(state.add);
    parts_delete_row_tb->setEnabled(state.delete_rows);
    update_other_buttons();
}

void t_product_editor::set_captions()
{
    const QFont canvas_font = form_.font();
    // Sizes each check box to its caption's text width plus the check indicator and 14 pixels. For
    // example, 60 pixels of text with a 16-pixel indicator gives 90.
    const auto fitted_box = [&canvas_font](QCheckBox* box, const QString& text) {
        box->setText(text);
        box->setFixedWidth(text_width(canvas_font, text) + check_indicator_width(box) + 14);
    };
    const t_ui_texts& t = ui_texts;
    form_.setWindowTitle(ui_text(t.all_predefined_products));
    pProducts->setText(ui_text(t.products));
    product_add_tb->setText(ui_text(t.append_second));
    product_add_tb->setToolTip(ui_text(t.append_second));
    product_delete_tb->setText(ui_text(t.delete_caption));
    product_delete_tb->setToolTip(ui_text(t.delete_caption));
    product_print_tb->setText(ui_text(t.print));
    // "&&" shows one ampersand on a button.
    product_append_to_parts_tb->setText(u("OK && ") + ui_text(t.append_to_parts));
    sgProducts.set_text(products_index_col, 0, u("#"));
    sgProducts.set_text(products_name_col, 0, ui_text(t.name));
    sgProducts.set_text(products_label_col, 0, ui_text(t.label));
    sgProducts.set_text(products_picture_col, 0, ui_text(t.image));
    pProductDefinition->setText(ui_text(t.pieces_upper));
    parts_append_more_rows_tb->setText(ui_text(t.append_second));
    parts_append_more_rows_tb->setToolTip(ui_text(t.append_more_rows));
    parts_load_tb->setText(ui_text(t.open));
    if (parts_import_tb)
        parts_import_tb->setText(ui_text(t.import_caption));
    parts_delete_row_tb->setText(ui_text(t.delete_caption));
    parts_delete_row_tb->setToolTip(ui_text(t.delete_caption));
    parts_extra_comp_tb->setText(ui_text(t.extra));
    const QString columns_text = ui_text(t.columns);
    parts_cols_l->setText(columns_text);
    parts_cols_l->setFixedWidth(text_width(canvas_font, columns_text) + 4);
    fitted_box(parts_cols_edgeband_cb, ui_text(t.edge_bands));
    parts_cols_edgeband_cb->setToolTip(ui_text(t.useful_for_wood_furniture));
    fitted_box(parts_cols_customer_cb, ui_text(t.customer_name));
    fitted_box(parts_cols_texture_cb, ui_text(t.texture));
    parts_cols_texture_cb->setToolTip(ui_text(t.texture_direction));
    fitted_box(parts_cols_index_cb, ui_text(t.index));
    fitted_box(parts_cols_grinding_cb, ui_text(t.grinding));
    set_parts_header_captions();
    bbCancel->setText(ui_text(t.cancel));
}

// Row 0 holds the column titles. Row 1 holds "top, left, bottom, right" under the four edge band
// columns and the four grinding columns. head skips any column whose position is below zero, so
// hidden columns get no text.
void t_product_editor::set_parts_header_captions()
{
    const t_parts_columns& c = parts_columns();
    const t_ui_texts& t = ui_texts;
    t_grid_update update(sgParts);
    const auto head = [this](const column_entry& entry, int row, const QString& text) {
        if (entry.position >= 0)
            sgParts.set_text(entry.position, row, text);
    };
    head(c.index, 0, u("#"));
    head(c.length, 0, ui_text(t.length));
    head(c.width, 0, ui_text(t.width));
    head(c.quantity, 0, ui_text(t.quantity));
    head(c.material, 0, ui_text(t.material));
    head(c.allow_rotation, 0, ui_text(t.allow_rotation));
    head(c.grain, 0, ui_text(t.texture));
    head(c.label, 0, ui_text(t.label));
    head(c.customer, 0, ui_text(t.customer));
    head(c.edge_band_top, 0, ui_text(t.edge_bands));
    if (c.edge_band_top.position >= 0)
        sgParts.set_hint(c.edge_band_top.position, 0, ui_text(t.edge_bands_of_each_piece));
    head(c.grinding_top, 0, ui_text(t.grinding));
    if (c.grinding_top.position >= 0)
        sgParts.set_hint(c.grinding_top.position, 0, ui_text(t.grinding));
    const QString sides[] = {ui_text(t.top), ui_text(t.left), ui_text(t.bottom), ui_text(t.right)};
    const column_entry* bands[] = {&c.edge_band_top, &c.edge_band_left, &c.edge_band_bottom, &c.edge_band_right};
    const column_entry* grinding[] = {&c.grinding_top, &c.grinding_left, &c.grinding_bottom, &c.grinding_right};
    for (int i = 0; i < 4; ++i) {
        head(*bands[i], 1, sides[i]);
        head(*grinding[i], 1, sides[i]);
    }
}

// --- products grid -----------------------------------------------------------

void t_product_editor::product_add_tbClick()
{
    // Offers a default name in the input box; cancelling the box adds nothing.
    QString name = ui_text(ui_texts.product_name);
    if (!InputQuery(ui_text(ui_texts.new_product), ui_text(ui_texts.enter_product_name), name))
        return;
    name = trim_blanks(name);
    // An empty name is dropped silently. A duplicate or invalid name shows an error and adds
    // nothing.
    switch (check_new_product_name(sgProducts, name)) {
    case t_new_product_name::empty: return;
    case t_new_product_name::already_exists:
        MessageDlg(ui_text(ui_texts.product_already_exists), mtError, mbOK);
        return;
    case t_new_product_name::invalid: MessageDlg(ui_text(ui_texts.incorrect_value), mtError, mbOK); return;
    case t_new_product_name::accepted: break;
    }
    // The product being left is saved before the new row changes the selection.
    store_current_product();

    // Until the new row is selected no product is current, so the store
    // that a selection change runs cannot give the new product the grids
    // or the name of the row being left.
    clear_current_product();
    int row = 0;
    {
        // Handlers stay off while the row is added and selected, so setting the current cell does
        // not run sgProductsSelectCell and its store and show.
        t_grid_change_handlers_off quiet(sgProducts);
        row = sgProducts.append_row();
        sgProducts.set_text(products_name_col, row, name);
        show_product_picture_cell(sgProducts, products_picture_col, row, pictures_folder(), name);
        new_product_in_row(row, name);
        clear_current_product();
        const int col = sgProducts.FixedCols();
        sgProducts.set_current_cell(col, row);
        sgProducts.scroll_into_view(col, row);
    }
    renumber_grid_index_column(sgProducts, sgProducts.FixedRows());
    // The new product becomes current only after its row is selected and numbered; its grids then
    // start empty.
    set_current_product_from_row(row);

    reset_parts_grid(sgParts);
    reset_other_grids();
    update_parts_buttons();
    update_product_buttons();
}

// Asks for confirmation, then deletes the selected product and its row.
void t_product_editor::product_delete_tbClick()
{
    if (!products_row_selected())
        return;
    if (MessageDlg(ui_text(ui_texts.delete_piece_question), mtConfirmation, mbYesNo) != mrYes)
        return;
    const int row = sgProducts.Selection().top();
    // The current product is cleared first, so no store can write into the product being freed.
    clear_current_product();
    {
        t_grid_change_handlers_off quiet(sgProducts);
        free_product_of_row(row);
        sgProducts.delete_row(row);
        // Selects the row that moved into the deleted row's place, or else the row above, or else
        // nothing. For example, deleting the last of rows 1..3 selects row 2; deleting the only
        // row leaves no selection.
        if (sgProducts.is_data_row(row))
            sgProducts.set_current_cell(std::max(sgProducts.Col(), sgProducts.FixedCols()), row);
        else if (sgProducts.is_data_row(row - 1))
            sgProducts.set_current_cell(std::max(sgProducts.Col(), sgProducts.FixedCols()), row - 1);
        else
            sgProducts.setSelection(QRect());
    }
    show_selected_product();
    update_product_buttons();
    update_parts_buttons();
    // Renumbers only from the selected row down, since the rows above it kept their numbers. With
    // no selection, no data rows are left to number.
    if (products_row_selected())
        renumber_grid_index_column(sgProducts, sgProducts.Selection().top());
}

void t_product_editor::product_print_tbClick()
{
    if (!products_row_selected())
        return;
    if (!run_print_dialog(pdPrintProduct))
        return;
    print_product(pdPrintProduct, sgProducts.text(products_name_col, sgProducts.Selection().top()));
}

// Prints the parts grid under the product's name. If the current product has extra components,
// they follow in a temporary grid built like their own window, using the parts grid's font and row
// height. If the print job fails to begin, nothing is printed.
void t_product_editor::print_product(TPrinter& printer, const QString& name)
{
    printer.set_title(ui_text(ui_texts.product) + u("-") + name);
    t_grid_print_settings parts_settings;
    parts_settings.header = name;
    parts_settings.header_distance = 0.01;
    t_printer_pages pages(printer);
    t_grid_print_job job(pages);
    if (!job.begin())
        return;
    job.print(sgParts, parts_settings);
    const t_extra_components_of_parts_array* extras = has_current_product() ? current_extra_components() : nullptr;
    if (!extras || extras->count() == 0)
        return;
    // The extra components print as their window lays them out, in the
    // parts grid's font.
    TProfGrid extras_grid;
    setup_extra_components_of_parts_grid(extras_grid);
    extras_grid.setFont(sgParts.Font());
    extras_grid.setDefaultRowHeight(sgParts.DefaultRowHeight());
    fill_extra_components_of_parts_grid(extras_grid, *extras);
    t_grid_print_settings extras_settings;
    extras_settings.header = ui_text(ui_texts.extra_components);
    extras_settings.header_distance = 0.01;
    job.print(extras_grid, extras_settings, 0.05);
}

void t_product_editor::sgProductsCellChanged(int col, int row, QString& new_text, bool& can_exit)
{
    // Every products cell is trimmed; only the name column gets further checks.
    new_text = trim_blanks(new_text);
    if (col != products_name_col)
        return;
    // An empty name keeps the editor open by setting can_exit to false.
    if (new_text.isEmpty()) {
        MessageDlg(ui_text(ui_texts.cannot_be_empty), mtError, mbOK);
        can_exit = false;
        return;
    }
    // The name is checked as a file name through a UTF-16 view over the QString's own buffer.
    if (!is_valid_file_name(std::u16string_view(reinterpret_cast<const char16_t*>(new_text.utf16()),
                                                static_cast<std::size_t>(new_text.size())))) {
        MessageDlg(ui_text(ui_texts.incorrect_value), mtError, mbOK);
        return;
    }
    // Renames the product's picture from the old name still in the grid to the new text, before
    // the grid takes the new value.
    product_renamed_picture(sgProducts, products_picture_col, row, pictures_folder(),
                            sgProducts.text(products_name_col, row), new_text);
    update_product_buttons();
}

void t_product_editor::sgProductsColumnResized(int col)
{
    if (col != products_picture_col)
        return;
    // The picture column is capped at 100 pixels wide.
    if (sgProducts.column(col).width > 100)
        sgProducts.set_column_width(col, 100);
    // Square thumbnails follow the column's new width.
    redraw_product_thumbnails(sgProducts, col, products_name_col, pictures_folder());
}

// After a sort, the products index is renumbered and the product of the now-selected row is shown,
// since a different product may sit under the selection.
void t_product_editor::sgProductsEndSort()
{
    renumber_grid_index_column(sgProducts, sgProducts.FixedRows());
    show_selected_product();
    update_product_buttons();
    update_parts_buttons();
}

void t_product_editor::sgProductsDblClick(int col, int row)
{
    // Only a double click on a data row's picture cell opens the picture editor.
    if (col != products_picture_col || !sgProducts.is_data_row(row))
        return;
    edit_product_picture(sgProducts, col, row, pictures_folder(), sgProducts.text(products_name_col, row));
}

// --- parts grid --------------------------------------------------------------

void t_product_editor::sgPartsCellChanged(int col, int row, QString& new_text, bool& can_exit)
{
    // Validation gets the two material combos and the UI settings, plus check_parts_cell as the
    // per-cell check. Buttons are updated only when the value is accepted.
    const t_product_parts_edit edit{*cb_sheets_bars_types, *cb_edge_bands_types, app_settings.ui_settings};
    can_exit = product_parts_cell_changed(sgParts, parts_columns(), edit, col, row, new_text,
                                          [this](const QString& text, int c) { return check_parts_cell(text, c); });
    if (can_exit)
        update_parts_buttons();
}

void t_product_editor::sgPartsKeyDown(TKey key, TShiftState shift, bool& consumed)
{
    // Whether a key counts as consumed is ORed in, so a key already consumed by earlier handling
    // stays consumed. The returned command is run through the same methods as the tool bar
    // buttons.
    const t_product_parts_key_result result = product_parts_key_down(sgParts, parts_columns(), key, shift, kind_);
    consumed = consumed || result.consumed;
    switch (result.command) {
    case t_product_parts_key_command::none: break;
    case t_product_parts_key_command::append_row: append_parts_row(); break;
    case t_product_parts_key_command::delete_rows: parts_delete_row_tbClick(); break;
    case t_product_parts_key_command::copy: copy_parts_selection(); break;
    case t_product_parts_key_command::paste: paste_into_parts(); break;
    }
}

void t_product_editor::sgPartsPastePlainText(int row)
{
    // Grows the pasted-rows range by min and max over each row reported by the grid.
    paste_first_row = std::min(paste_first_row, row);
    paste_last_row = std::max(paste_last_row, row);
}

void t_product_editor::paste_into_parts()
{
    // A refused paste starts no row.
    const QString text = clipboard_text();
    if (!paste_within_row_limit(text))
        return;
    // Adds a first data row when there is none, so the paste has a row to start from.
    if (sgParts.RowCount() <= sgParts.FixedRows())
        append_product_parts_row(sgParts);
    // Starts the range inverted (first at the last row, last at the first data row), so the first
    // pasted row sets both ends. For example, with data rows 2..10 and a paste touching rows 4..6,
    // the range ends as 4 to 6. With no pasted rows, first stays above last.
    paste_first_row = sgParts.RowCount() - 1;
    paste_last_row = sgParts.FixedRows();
    sgParts.paste_text(text);
    clean_pasted_rows(paste_first_row, paste_last_row);
}

void t_product_editor::copy_parts_selection()
{
    set_clipboard_text(parts_selection_clipboard_text(sgParts, parts_columns()));
}

// Cleans the given rows through the shared parts cleaning, with clean_parts_rows as its per-range
// step, then refreshes the buttons, since the row count may have changed.
void t_product_editor::clean_pasted_rows(int first_row, int last_row)
{
    clean_pasted_parts_rows(sgParts, parts_columns(), first_row, last_row,
                            [this](int first, int last) { return clean_parts_rows(first, last); });
    update_parts_buttons();
}

// Focuses the parts grid and ends any open edit first; a value the grid refuses blocks the new
// row.
void t_product_editor::append_parts_row()
{
    sgParts.SetFocus();
    if (!sgParts.end_edit())
        return;
    append_product_parts_row(sgParts);
    update_parts_buttons();
}

void t_product_editor::parts_delete_row_tbClick()
{
    sgParts.SetFocus();
    const QRect sel = sgParts.Selection();
    // Deleting needs a selection starting on a data row. The busy cursor covers only the deletion
    // itself.
    if (sel.isEmpty() || !sgParts.is_data_row(sel.top()))
        return;
    if (MessageDlg(ui_text(ui_texts.delete_piece_question), mtConfirmation, mbYesNo) != mrYes)
        return;
    {
        t_busy_cursor busy;
        delete_selected_grid_rows(sgParts);
    }
    update_parts_buttons();
}

// Loads only into an existing current product. After a successful load, the grid is redrawn and
// scrolled, with the row kept at least at the first data row.
void t_product_editor::parts_load_tbClick()
{
    if (!has_current_product() || !od_load_parts.Execute())
        return;
    if (!load_parts_list_into_current_product(od_load_parts.FileName))
        return;
    show_current_product_parts();
    sgParts.scroll_into_view(std::max(sgParts.Col(), 0), std::max(sgParts.Row(), sgParts.FixedRows()));
    update_parts_buttons();
}

void t_product_editor::parts_extra_comp_tb_clicked()
{
    // Edits a copy of the current product's extra components, and the copy replaces the originals
    // only when the window is accepted. Without a cutting engine, an empty local catalogue is used
    // and discarded afterwards.
    t_extra_components_of_parts_array* extras = has_current_product() ? current_extra_components() : nullptr;
    if (!extras)
        return;
    t_extra_components_array no_catalogue;
    t_extra_components_array& catalogue = cutting_engine ? cutting_engine->extra_components : no_catalogue;
    t_extra_components_of_parts_array list = *extras;
    if (parts_neighbour_windows().edit_extra_components_of_parts(list, catalogue)) {
        *extras = list;
        // Names used by the parts are added to the catalogue, so it lists every name the product
        // refers to.
        catalogue.add_names_used_by_parts(*extras);
    }
    // Returns the cursor to the last part row, in the first visible data column, and scrolls to
    // it.
    if (sgParts.RowCount() > sgParts.FixedRows()) {
        const int row = sgParts.RowCount() - 1;
        const int col = sgParts.first_visible_data_col();
        sgParts.set_current_cell(col, row);
        sgParts.scroll_into_view(col, row);
    }
    sgParts.SetFocus();
    update_parts_buttons();
}

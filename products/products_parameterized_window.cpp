/*
 * The parameterized products editor window: a products grid with a picture and a button column,
 * the parts grid, and a variables panel beside the parts. It adds the variables panel into the
 * base window's splitter, and restores and saves column widths and panel widths through the
 * registry. The product copies live in rows_, keyed by each products row's data; current_product_
 * points at one of them and is cleared before any copy it could point at is freed. The hooks let
 * the shared product editor move parts and variables between the grids and the current copy; the
 * variables are read into the product when the focus leaves their grid inside the window or when
 * the editor stores the parts.
 */
#include "products/products_parameterized_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <string>

#include "grids/grid_cells.h"
#include "grids/grid_column_setup.h"
#include "grids/grid_row_look.h"
#include "grids/parts_grid_cleaning.h"
#include "grids/parts_grid_operations.h"
#include "platform/registry.h"
#include "products/parameterized_product_store.h"
#include "products/product_picture_service.h"
#include "products/product_variables_grid.h"
#include "storage/app_settings.h"
#include "storage/parts_list_file.h"
#include "storage/project_files.h"
#include "translations/ui_texts.h"
#include "ui/application.h"
#include "ui/dialog_responder.h"
#include "ui/model_cut_vcl_module.h"
#include "ui/panel.h"
#include "ui/prof_grid_view.h"
#include "ui/text_conversion.h"
#include "ui/ui_text.h"

namespace {

// The four columns of the product rows plus the button column.
constexpr int products_col_count = 5;

// Registry value prefixes: a column's width is stored under the prefix and its column number, for
// example "Product_Parameterized_ColWidth2" for column 2.
const char* const parts_width_value = "Product_Parts_Parameterized_ColWidth";
const char* const products_width_value = "Product_Parameterized_ColWidth";
const char* const variables_width_value = "Product_Variables_Parameterized_ColWidth";
const char* const products_panel_value = "ProductsTableWidth";
const char* const variables_panel_value = "ProductsVariablesTableWidth";

// The text of every button cell of the products grid.
const QString button_mark = QStringLiteral("...");

bool is_inside(const QWidget* widget, const QWidget* container)
{
    // The widget itself counts as inside; a null widget is inside nothing.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == container)
            return true;
    return false;
}

QToolButton* add_button(QToolBar* bar, const char* name, int image)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The icon is set only when the image list exists and holds that index; otherwise the button
    // shows its text alone.
    if (image >= 0 && dm_model_cut_vcl && image < dm_model_cut_vcl->il_parts_stock.Count())
        button->setIcon(QIcon(dm_model_cut_vcl->il_parts_stock.image(image)));
    bar->addWidget(button);
    return button;
}

void read_widths(const t_registry& registry, const char* prefix, TProfGrid& grid)
{
    for (int col = 0; col < grid.ColCount(); ++col) {
        const std::string name = prefix + std::to_string(col);
        // A column without a stored value keeps its current width.
        if (registry.value_exists(name))
            grid.set_column_width(col, registry.read_integer(name));
    }
}

void write_widths(t_registry& registry, const char* prefix, const TProfGrid& grid)
{
    for (int col = 0; col < grid.ColCount(); ++col)
        registry.write_integer(prefix + std::to_string(col), grid.column(col).width);
}

}  // namespace

Tf_products_parameterized_form::Tf_products_parameterized_form(QWidget* parent)
    : Tf_products_parameterized_window(parent), t_product_editor(*this, t_product_editor_kind::parameterized)
{
    setObjectName("f_products_parameterized_window");
    build_variables_panel();
    // All five column check boxes run the same handler, which rebuilds the parts header.
    for (QCheckBox* box : {parts_cols_index_cb, parts_cols_texture_cb, parts_cols_edgeband_cb, parts_cols_grinding_cb,
                           parts_cols_customer_cb})
        QObject::connect(box, &QCheckBox::clicked, this, [this] { parts_cols_index_cbClick(); });

    // The column count must be set before setup_products_grid gives each of the five columns its
    // settings.
    sgProducts.setColCount(products_col_count);
    setup_grids();
    setup_products_grid();
    setup_variables_grid(sgVariables);
    set_default_column_widths();
    // After the defaults, so stored widths override them.
    load_layout_from_registry();
    // Set after the registry, so the button column is always 25 wide whatever was stored.
    sgProducts.set_column_width(products_button_col, 25);
    current_product_ = nullptr;
}

Tf_products_parameterized_form::~Tf_products_parameterized_form()
{
    // Disconnected first, so focus changes during teardown never reach on_focus_changed on a form
    // being destroyed.
    QObject::disconnect(focus_connection_);
    save_layout_to_registry();
    // The copies are freed after the layout is saved; current_product_ never outlives them.
    rows_.free_all(sgProducts);
    current_product_ = nullptr;
}

void Tf_products_parameterized_form::build_variables_panel()
{
    // The parts panel and the variables panel share the right-hand pane.
    spt_parts_parameters = new TSplitter(Qt::Horizontal);
    spt_parts_parameters->setObjectName("spt_parts_parameters");
    spt_parts_parameters->setMinSize(200);
    spt_parts_parameters->setChildrenCollapsible(false);
    // The new splitter takes the base splitter's second pane, and p_parts then moves into it, to
    // the left of the variables panel.
    spt_products_parts->replaceWidget(1, spt_parts_parameters);
    spt_parts_parameters->addWidget(p_parts);
    p_parts->show();

    p_variables = new TPanel(spt_parts_parameters);
    p_variables->setObjectName("p_variables");
    auto* layout = new QVBoxLayout(p_variables);
    layout->setContentsMargins(0, 0, 0, 0);
    tb_variables = new QToolBar(p_variables);
    tb_variables->setObjectName("tb_variables");
    b_variables = new QToolButton(tb_variables);
    b_variables->setObjectName("b_variables");
    b_variables->setAutoRaise(true);
    QFont bold = b_variables->font();
    bold.setBold(true);
    b_variables->setFont(bold);
    tb_variables->addWidget(b_variables);
    variable_add_tb = add_button(tb_variables, "variable_add_tb", 0);
    variable_delete_tb = add_button(tb_variables, "variable_delete_tb", 1);
    layout->addWidget(tb_variables);
    sgVariables_view = new TProfGridView(sgVariables, p_variables);
    sgVariables_view->setObjectName("sgVariables");
    layout->addWidget(sgVariables_view, 1);
    spt_parts_parameters->addWidget(p_variables);
    // Extra width goes to the parts panel, and in the outer splitter to the right-hand pane.
    spt_parts_parameters->setStretchFactor(0, 1);
    spt_products_parts->setStretchFactor(1, 1);

    QObject::connect(variable_add_tb, &QToolButton::clicked, this, [this] { variable_add_tbClick(); });
    QObject::connect(variable_delete_tb, &QToolButton::clicked, this, [this] { variable_delete_tbClick(); });
    // Kept so the destructor can disconnect it; the connection is to the application, not to this
    // window.
    focus_connection_ = QObject::connect(qApp, &QApplication::focusChanged, this,
                                         [this](QWidget* old_focus, QWidget* new_focus) {
                                             on_focus_changed(old_focus, new_focus);
                                         });
    // The refusal of a cell edit keeps the cell's editor open through can_exit.
    sgVariables.OnCellChanged = [this](TProfGrid&, int col, int, const QString&, QString& new_text,
                                       bool& can_exit) { sgVariablesCellChanged(col, new_text, can_exit); };
}

void Tf_products_parameterized_form::setup_products_grid()
{
    const int min_widths[products_col_count] = {25, 75, 75, 32, 25};
    for (int col = 0; col < products_col_count; ++col)
        sgProducts.set_column_min_width(col, min_widths[col]);
    sgProducts.set_column_sortable(products_picture_col, false);
    sgProducts.set_column_sortable(products_button_col, false);
    sgProducts.set_column_button(products_button_col, true);
    sgProducts.set_column_read_only(products_button_col, true);
    // One header cell spans the picture and button columns.
    sgProducts.merge_cells(products_picture_col, 0, products_button_col, 0);
    set_picture_column_thumbnail_size(sgProducts, products_picture_col, QSize(thumb_width, thumb_height));
    // The picture editor opens from the button only.
    sgProducts.OnDblClick = nullptr;
    sgProducts.OnButtonClicked = [this](TProfGrid&, int col, int row) { sgProductsButtonClicked(col, row); };
    sgProducts.OnColumnResized = [this](TProfGrid&, int col, int old_width) {
        sgProductsColumnResized(col, old_width);
    };
}

void Tf_products_parameterized_form::on_focus_changed(QWidget* old_focus, QWidget* new_focus)
{
    // As for the parts grid: a message box or another window taking the
    // focus is no leaving.
    if (!old_focus || !is_inside(old_focus, sgVariables_view) || is_inside(new_focus, sgVariables_view))
        return;
    // For example, clicking from a variables cell into the parts grid stores the variables; focus
    // moving to a dialog or another window does not.
    if (!isVisible() || !is_inside(new_focus, this))
        return;
    sgVariablesExit();
}

void Tf_products_parameterized_form::FormShow()
{
    // The stored panel widths are applied only on the first showing, and only when smaller than
    // the room there: with 900 pixels and 300 stored, the products pane gets 300 and the parts
    // pane 600.
    if (!shown_) {
        shown_ = true;
        const int total = spt_products_parts->width();
        if (products_panel_width_ > 0 && total > products_panel_width_)
            spt_products_parts->setSizes({products_panel_width_, total - products_panel_width_});
        const int right = spt_parts_parameters->width();
        if (variables_panel_width_ > 0 && right > variables_panel_width_)
            spt_parts_parameters->setSizes({right - variables_panel_width_, variables_panel_width_});
    }
    show_editor();
    // After show_editor, so the variables grid takes the parts grid's font.
    sgVariables.setFont(sgParts.Font());
    set_variables_captions();
    update_variable_buttons();
}

void Tf_products_parameterized_form::set_variables_captions()
{
    const t_ui_texts& t = ui_texts;
    // A fixed caption, not taken from the translations.
    b_variables->setText(QStringLiteral("Variables"));
    variable_add_tb->setText(ui_text(t.append_second));
    variable_delete_tb->setText(ui_text(t.delete_caption));
    sgVariables.set_text(variables_name_col, 0, ui_text(t.name));
    sgVariables.set_text(variables_value_col, 0, ui_text(t.default_value));
}

// --- the door ----------------------------------------------------------------

void Tf_products_parameterized_form::fill_grid_from_products(const t_products_complex_array& products)
{
    // Cleared before fill_products_grid frees every copy, so it never points at a freed one.
    current_product_ = nullptr;
    fill_products_grid<t_product_complex>(sgProducts, rows_, products, [this](int row, const QString& name) {
        show_product_picture_cell(sgProducts, products_picture_col, row, pictures_folder(), name);
        sgProducts.set_text(products_button_col, row, button_mark);
    });
}

void Tf_products_parameterized_form::read_products_from_grid(t_products_complex_array& products)
{
    read_products_grid(sgProducts, rows_, products);
}

void Tf_products_parameterized_form::free_row_products()
{
    current_product_ = nullptr;
    rows_.free_all(sgProducts);
}

// --- layout ------------------------------------------------------------------

void Tf_products_parameterized_form::set_default_column_widths()
{
    // Column 0 of the parts grid is 25 wide, the others 70.
    for (int col = 0; col < sgParts.ColCount(); ++col)
        sgParts.set_column_width(col, col == 0 ? 25 : 70);
    const int widths[products_col_count] = {25, 70, 70, 32, 25};
    for (int col = 0; col < products_col_count; ++col)
        sgProducts.set_column_width(col, widths[col]);
    for (int col = 0; col < sgVariables.ColCount(); ++col)
        sgVariables.set_column_width(col, 50);
}

void Tf_products_parameterized_form::load_layout_from_registry()
{
    try {
        t_registry registry;
        // Without the key, or if it cannot be opened, every width stays at its default.
        if (!registry.key_exists(program_registry_key) || !registry.open_key_read_only(program_registry_key))
            return;
        read_widths(registry, parts_width_value, sgParts);
        read_widths(registry, variables_width_value, sgVariables);
        read_widths(registry, products_width_value, sgProducts);
        // The panel widths are only kept here; FormShow applies them.
        if (registry.value_exists(products_panel_value))
            products_panel_width_ = registry.read_integer(products_panel_value);
        if (registry.value_exists(variables_panel_value))
            variables_panel_width_ = registry.read_integer(variables_panel_value);
    } catch (const std::exception&) {
        // What was read before the error stays; the defaults keep the rest.
    }
}

void Tf_products_parameterized_form::save_layout_to_registry() const
{
    try {
        t_registry registry;
        if (!registry.open_key(program_registry_key, true))
            return;
        write_widths(registry, parts_width_value, sgParts);
        write_widths(registry, products_width_value, sgProducts);
        write_widths(registry, variables_width_value, sgVariables);
        // Panels never shown keep the widths read.
        const int products_panel = shown_ ? p_products->width() : products_panel_width_;
        const int variables_panel = shown_ ? p_variables->width() : variables_panel_width_;
        // A width of 0 or less is not written, so the stored one stays.
        if (products_panel > 0)
            registry.write_integer(products_panel_value, products_panel);
        if (variables_panel > 0)
            registry.write_integer(variables_panel_value, variables_panel);
        registry.close_key();
    } catch (const std::exception&) {
        // A layout that cannot be kept is not worth a word at exit.
    }
}

// --- products grid -----------------------------------------------------------

void Tf_products_parameterized_form::sgProductsButtonClicked(int col, int row)
{
    // Only the button column of a data row opens the picture editor.
    if (col != products_button_col || !sgProducts.is_data_row(row))
        return;
    edit_product_picture(sgProducts, products_picture_col, row, pictures_folder(),
                         sgProducts.text(products_name_col, row));
    update_product_buttons();
}

void Tf_products_parameterized_form::sgProductsColumnResized(int col, int old_width)
{
    if (col != products_button_col)
        return;
    // Resizing the button column gives the change to the picture column and puts the button column
    // back: from 25 to 40 the picture column grows by 15 and the button column is 25 again;
    // shrinking it takes width from the picture column.
    const int given = sgProducts.column(products_button_col).width - old_width;
    sgProducts.set_column_width(products_picture_col, sgProducts.column(products_picture_col).width + given);
    sgProducts.set_column_width(products_button_col, old_width);
}

// --- variables ---------------------------------------------------------------

void Tf_products_parameterized_form::update_variable_buttons()
{
    // Does nothing while the tool buttons do not exist.
    if (!variable_add_tb)
        return;
    const t_variable_buttons state = variable_buttons_state(current_product_ != nullptr, sgVariables);
    variable_add_tb->setEnabled(state.add);
    variable_delete_tb->setEnabled(state.delete_rows);
}

void Tf_products_parameterized_form::variable_add_tbClick()
{
    if (!current_product_)
        return;
    // The box keeps its own fixed caption and prompt in every language.
    QString name = ui_text(ui_texts.name);
    if (!InputQuery(QStringLiteral("New"), QStringLiteral("Introduceti numele parametrului"), name))
        return;
    name = trim_blanks(name);
    switch (check_new_variable_name(sgVariables, name)) {
    // An empty name ends the command without a message.
    case t_new_variable_name::empty: return;
    case t_new_variable_name::already_exists:
        MessageDlg(QStringLiteral("Variable exists!"), mtError, mbOK);
        return;
    case t_new_variable_name::invalid: MessageDlg(ui_text(ui_texts.incorrect_value), mtError, mbOK); return;
    case t_new_variable_name::accepted: break;
    }
    // The new row reaches the product only when the variables are next read from the grid.
    const int row = append_variable_row(sgVariables, name);
    sgVariables.set_current_cell(variables_name_col, row);
    sgVariables.scroll_into_view(variables_name_col, row);
    update_variable_buttons();
}

void Tf_products_parameterized_form::variable_delete_tbClick()
{
    // The grid takes the focus first, so its selection is the one acted on.
    sgVariables.SetFocus();
    const QRect sel = sgVariables.Selection();
    if (sel.isEmpty() || !sgVariables.is_data_row(sel.top()))
        return;
    if (MessageDlg(ui_text(ui_texts.delete_piece_question), mtConfirmation, mbYesNo) != mrYes)
        return;
    {
        // The busy cursor lasts only for the deletion.
        t_busy_cursor busy;
        delete_selected_variable_rows(sgVariables);
    }
    update_variable_buttons();
}

void Tf_products_parameterized_form::sgVariablesCellChanged(int col, QString& new_text, bool& can_exit)
{
    can_exit = variables_cell_changed(col, new_text);
}

void Tf_products_parameterized_form::sgVariablesExit()
{
    if (!current_product_)
        return;
    // An edit that cannot be ended leaves the product's variables as they were.
    if (sgVariables.EditorMode() && !sgVariables.end_edit())
        return;
    // The whole grid replaces the product's variables.
    read_variables_from_grid(sgVariables, current_product_->variables);
}

void Tf_products_parameterized_form::parts_cols_index_cbClick()
{
    // The header and the fixed column follow the index box alone, whichever box was clicked.
    setup_parts_grid_header(sgParts, parts_cols_index_cb->isChecked(), parts_columns());
    sgParts.setFixedCols(parts_cols_index_cb->isChecked() ? 1 : 0);
}

// --- hooks -------------------------------------------------------------------

const t_parts_columns& Tf_products_parameterized_form::parts_columns() const
{
    return app_settings.ui_settings.columns.parts;
}

my_w_string Tf_products_parameterized_form::pictures_folder() const
{
    return project_files.products_complex_dir;
}

void Tf_products_parameterized_form::set_current_product_from_row(int row)
{
    current_product_ = rows_.product_of(sgProducts, row);
}

bool Tf_products_parameterized_form::current_product_is_of_row(int row) const
{
    // False when there is no current product.
    return current_product_ && rows_.product_of(sgProducts, row) == current_product_;
}

void Tf_products_parameterized_form::show_current_product_parts()
{
    if (!current_product_)
        return;
    // The parts are shown before the variables; both come from the current copy.
    formula_parts_array_to_grid(sgParts, current_product_->parts, parts_columns());
    fill_variables_grid(sgVariables, current_product_->variables);
}

void Tf_products_parameterized_form::store_parts_into_current_product()
{
    // An edit that cannot be ended is dropped, so the store goes on with the cells as they were.
    if (sgVariables.EditorMode() && !sgVariables.end_edit())
        sgVariables.cancel_edit();
    // The variables are stored before the parts.
    store_product_variables(*current_product_, sgVariables);
    store_product_parts(*current_product_, sgParts, parts_columns(), parts_cols_texture_cb->isChecked());
}

void Tf_products_parameterized_form::take_row_names(int row)
{
    current_product_->name = cell_w_text(sgProducts, products_name_col, row);
    current_product_->label = cell_w_text(sgProducts, products_label_col, row);
    // Last: the formulas are checked over the variables just stored.
    check_stored_formulas(*current_product_);
}

void Tf_products_parameterized_form::new_product_in_row(int row, const QString& name)
{
    auto product = std::make_unique<t_product_complex>();
    product->name = to_w_string(name);
    // own frees any copy the row had; the new copy becomes the current product.
    current_product_ = rows_.own(sgProducts, row, std::move(product));
    sgProducts.set_text(products_button_col, row, button_mark);
}

void Tf_products_parameterized_form::free_product_of_row(int row)
{
    // Cleared before the copy is freed, so current_product_ is never left pointing at it.
    if (rows_.product_of(sgProducts, row) == current_product_)
        current_product_ = nullptr;
    rows_.free_row(sgProducts, row);
}

t_extra_components_of_parts_array* Tf_products_parameterized_form::current_extra_components()
{
    return current_product_ ? &current_product_->extra_components : nullptr;
}

bool Tf_products_parameterized_form::load_parts_list_into_current_product(const QString& path)
{
    if (!current_product_)
        return false;
    // Read aside: a file read only in part must not replace the product's
    // lists.
    t_parts_as_string_array parts;
    t_extra_components_of_parts_array extras;
    bool shape_damaged = false;
    if (!load_parts_file_as_strings(to_w_string(path), parts, extras, &shape_damaged) || shape_damaged)
        return false;
    // Grouping happens on the copy read aside, before it replaces the product's lists.
    if (app_settings.ui_settings.group_parts_after_loading_from_file)
        parts.group_equal_parts();
    current_product_->parts = parts;
    current_product_->extra_components = extras;
    return true;
}

bool Tf_products_parameterized_form::check_parts_cell(const QString& text, int col)
{
    // Without a current product the formulas are checked with no variables.
    return check_formula_parts_cells(text, col, parts_columns(),
                                     current_product_ ? &current_product_->variables : nullptr);
}

bool Tf_products_parameterized_form::clean_parts_rows(int first_row, int last_row)
{
    // True when at least one row was deleted.
    return clean_formula_parts_grid_rows(first_row, last_row, sgParts, parts_columns()) != clean_nothing_deleted;
}

void Tf_products_parameterized_form::reset_other_grids()
{
    // Leaves one empty row.
    reset_variables_grid(sgVariables);
}

void Tf_products_parameterized_form::cut_other_grids()
{
    t_grid_change_handlers_off quiet(sgVariables);
    // Unlike reset_other_grids, only the header row is left.
    sgVariables.setRowCount(sgVariables.FixedRows());
}

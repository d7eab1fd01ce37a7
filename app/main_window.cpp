/*
 * Builds the main window's whole widget tree in code: the menu bar, the results toolbar, the Data
 * tab with the parts and stock panels in a splitter, the Results tab with its 2D, 1D and
 * statistics pages, a hidden side-by-side panel and the file dialogs' filters. Every widget and
 * menu item gets its member's name as object name through named() or the add_* helpers. The
 * constructor runs the build_* steps before setup_grids and the connect_* calls, because those
 * reach the widgets the builds create. The destructor cuts the run and results connections and
 * detaches the manual arrange model before the children are destroyed.
 */
#include "app/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/main_window_controls.h"
#include "app/main_window_arrange.h"
#include "arrange/manual_arrange_instance.h"
#include "arrange/sheet_mouse_editing.h"
#include "grids/grain_images.h"
#include "ui/align.h"
#include "ui/combo_box.h"
#include "ui/combo_box_ex.h"
#include "ui/image_control.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/printer.h"
#include "ui/scroll_bar.h"

// Global pointer to the window; the destructor clears it only while it still points at this
// window.
Tf_main_window* f_main_window = nullptr;

Tf_main_window::Tf_main_window(QWidget* parent) : TForm(parent)
{
    setObjectName("f_main_window");
    setWindowTitle("Kerfwise");
    resize(1100, 760);
    // The start size of 1100 by 760 is set first, then the smallest size from the designed
    // constants.
    setMinimumSize(designed_minimum_width, designed_minimum_height);

    // A label flagged as a tooltip is a small top-level window of its own over the others; it
    // stays hidden until shown.
    hint_window = new QLabel(this, Qt::ToolTip);
    hint_window->setObjectName("hint_window");
    hint_window->hide();

    // The build steps only create and lay out widgets; the grid setup and connections below need
    // them, so this order must be kept.
    build_main_menu();
    build_results_toolbar();
    build_data_page();
    build_results_page();
    build_side_by_side_panels();
    build_file_dialogs();

    // The interval is set to 500 ms here, but this constructor does not start the timer.
    timer_quantity_hint = new QTimer(this);
    timer_quantity_hint->setObjectName("timer_quantity_hint");
    timer_quantity_hint->setInterval(500);

    // Comes after the builds because sgParts, sgStock, g_results_1d and the statistics grids are
    // created in them.
    setup_grids();
    connect_stock_commands();
    connect_column_boxes();
    connect_parts_commands();
    setKeyPreview(true);
    // Paired with disconnect_run_and_results, which the destructor calls first.
    connect_run_and_results();
    set_up_hand_editing();
    connect_results_views();
    connect_report_commands();
    connect_result_exports();

    // The menu bar, the toolbar and the filling panel are aligned by hand,
    // so that the filling panel's can-resize rule is asked. The design puts
    // the two tab pages in front; the stored layout is applied when the
    // window is shown.
    set_align(MainMenu1, this, TAlign::alTop);
    set_align(tb_results_menu, this, TAlign::alTop);
    set_align(pcMain, this, TAlign::alClient);
    set_align(pBasic, this, TAlign::alClient);
    pBasic->hide();
    set_align(pcMain, this, TAlign::alClient);
}

Tf_main_window::~Tf_main_window()
{
    // The page controls and the sheet tabs go after this window's own
    // members; what they signal on the way must not reach the window.
    disconnect_run_and_results();
    // The program's editing model outlives the window.
    if (manual_arrange_2d)
        manual_arrange_2d->set_owner_window(nullptr, nullptr);
    // Another window may have replaced the global pointer, so it is cleared only when it still
    // names this one.
    if (f_main_window == this)
        f_main_window = nullptr;
}

// Creates the menu bar with its top menus and nested items, then wires the few handlers kept here.
void Tf_main_window::build_main_menu()
{
    MainMenu1 = named(new QMenuBar(this), "MainMenu1");

    mm_file_mi = add_top_menu(MainMenu1, "mm_file_mi", "File");
    mm_exit_mi = add_sub_item(mm_file_mi, "mm_exit_mi", "Exit");

    settings_mi = add_top_menu(MainMenu1, "settings_mi", "Settings");
    settings_technical_mi = add_sub_item(settings_mi, "settings_technical_mi", "Technical ...");
    // add_sub_item also nests under a sub-item, which gives Technical its four entries.
    settings_technical_2d_mi = add_sub_item(settings_technical_mi, "settings_technical_2d_mi", "Rectangular (2D)...");
    settings_technical_1d_mi = add_sub_item(settings_technical_mi, "settings_technical_1d_mi", "Linear (1D) ...");
    settings_technical_general_mi = add_sub_item(settings_technical_mi, "settings_technical_general_mi", "General ...");
    settings_technical_default_mi =
        add_sub_item(settings_technical_mi, "settings_technical_default_mi", "Default settings");
    settings_interface_mi = add_sub_item(settings_mi, "settings_interface_mi", "Interface ...");
    settings_interface_set_mi = add_sub_item(settings_interface_mi, "settings_interface_set_mi", "Settings ...");
    settings_interface_default_mi =
        add_sub_item(settings_interface_mi, "settings_interface_default_mi", "Default Interface");
    // Checkable with auto-check, so Qt flips the tick as the item is triggered, before the handler
    // connected below runs.
    settings_2_panels_mi = add_sub_item(settings_mi, "settings_2_panels_mi", "2 Panels");
    settings_2_panels_mi->setCheckable(true);
    settings_2_panels_mi->setAutoCheck(true);
    settings_working_folder_mi = add_sub_item(settings_mi, "settings_working_folder_mi", "Working dir ...");
    settings_language_mi = add_sub_item(settings_mi, "settings_language_mi", "Language");

    materials_mi = add_top_menu(MainMenu1, "materials_mi", "Materials");
    materials_sheets_bars_mi = add_sub_item(materials_mi, "materials_sheets_bars_mi", "Sheets & Bars...");
    materials_edge_bands_mi = add_sub_item(materials_mi, "materials_edge_bands_mi", "Edge bands ...");
    materials_extra_components_mi =
        add_sub_item(materials_mi, "materials_extra_components_mi", "Extra Components...");

    project_mi = add_top_menu(MainMenu1, "project_mi", "Project");
    project_import_mi = add_sub_item(project_mi, "project_import_mi", "Import");
    project_export_mi = add_sub_item(project_mi, "project_export_mi", "Export");
    project_export_everything_mi = add_sub_item(project_mi, "project_export_everything_mi", "Export everything");
    project_about_mi = add_sub_item(project_mi, "project_about_mi", "About");

    products_mi = add_top_menu(MainMenu1, "products_mi", "Products");
    products_simple_mi = add_sub_item(products_mi, "products_simple_mi", "Simple products ...");
    products_parameterized_mi = add_sub_item(products_mi, "products_parameterized_mi", "Parameterized products ...");
    // Built but hidden.
    products_parameterized_mi->setVisible(false);

    // Made hidden, and nothing makes it visible.
    extensions_mi = add_top_item(MainMenu1, "extensions_mi", "Extensions");
    extensions_mi->setVisible(false);

    runs_mi = add_top_menu(MainMenu1, "runs_mi", "Runs");

    mm_help_mi = add_top_menu(MainMenu1, "mm_help_mi", "Help");
    mm_online_help_mi = add_sub_item(mm_help_mi, "mm_online_help_mi", "Online help ...");
    service_mi = add_sub_item(mm_help_mi, "service_mi", "Service");
    service_load_file_mi = add_sub_item(service_mi, "service_load_file_mi", "Load everything...");
    service_save_file_mi = add_sub_item(service_mi, "service_save_file_mi", "Save everything...");
    mm_about_mi = add_sub_item(mm_help_mi, "mm_about_mi", "About...");

    mm_updates_mi = add_top_item(MainMenu1, "mm_updates_mi", "Updates");

    // Only these five items are wired here; the settings and project items are handed to
    // connect_settings_and_project_commands.
    connect_click(mm_exit_mi, this, [this] { mm_exit_miClick(); });
    connect_click(mm_online_help_mi, this, [this] { mm_online_help_miClick(); });
    connect_click(mm_about_mi, this, [this] { mm_about_miClick(); });
    connect_click(extensions_mi, this, [this] { extensions_miClick(); });
    connect_click(settings_2_panels_mi, this, [this] { cbTwoPanelsClick(); });
    connect_settings_and_project_commands();
}

// Creates the results toolbar: large buttons, two of them with a drop-down menu.
void Tf_main_window::build_results_toolbar()
{
    tb_results_menu = named(new QToolBar(this), "tb_results_menu");
    // Text sits under 32 px icons, and the bar is kept at least 60 px high.
    tb_results_menu->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tb_results_menu->setIconSize(QSize(32, 32));
    tb_results_menu->setMinimumHeight(60);

    start_tb = add_tool_button(tb_results_menu, "start_tb", "Start", QStyle::SP_MediaPlay);
    results_accept_undo_tb =
        add_tool_button(tb_results_menu, "results_accept_undo_tb", "Accept", QStyle::SP_DialogApplyButton);
    results_accept_undo_tb->setEnabled(false);
    results_save_tb = add_tool_button(tb_results_menu, "results_save_tb", "Save", QStyle::SP_DialogSaveButton);
    // The image Save button's drop-down offers the current sheet image or all of them; the second
    // Save button, with a table icon, is a separate command.
    pmSaveImage = named(new QMenu(this), "pmSaveImage");
    results_2d_SaveCurrentImage_mi = add_item(pmSaveImage, "results_2d_SaveCurrentImage_mi", "Save Current Image");
    results_2d_SaveAllImages_mi = add_item(pmSaveImage, "results_2d_SaveAllImages_mi", "Save All Images");
    attach_drop_down(results_save_tb, pmSaveImage);
    results_save_as_table_tb =
        add_tool_button(tb_results_menu, "results_save_as_table_tb", "Save", QStyle::SP_FileDialogDetailedView);
    results_to_dxf_tb = add_tool_button(tb_results_menu, "results_to_dxf_tb", "DXF", QStyle::SP_DriveFDIcon);
    results_print_tb = add_tool_button(tb_results_menu, "results_print_tb", "Print", QStyle::SP_FileIcon);
    results_view_as_tabular_tb =
        add_tool_button(tb_results_menu, "results_view_as_tabular_tb", "Tabular", QStyle::SP_FileDialogListView);
    results_adhesive_labels_print_tb = add_tool_button(tb_results_menu, "results_adhesive_labels_print_tb",
                                                       "Labels", QStyle::SP_FileDialogInfoView);
    // Labels can be printed for all solutions or the current one through this drop-down.
    pm_solution_labels = named(new QMenu(this), "pm_solution_labels");
    results_labels_all_solutions_print_mi =
        add_item(pm_solution_labels, "results_labels_all_solutions_print_mi", "All solutions");
    results_labels_current_solution_print_mi =
        add_item(pm_solution_labels, "results_labels_current_solution_print_mi", "Current solution");
    attach_drop_down(results_adhesive_labels_print_tb, pm_solution_labels);
}

// Creates pcMain with its Data and Results tabs and fills Data with the parts and stock panels,
// split top and bottom, plus the hidden in-cell editors.
void Tf_main_window::build_data_page()
{
    pcMain = named(new TPageControl(this), "pcMain");
    tsData = named(new TTabSheet(pcMain, "Data"), "tsData");
    tsResults = named(new TTabSheet(pcMain, "Results"), "tsResults");

    pData = named(new TPanel(tsData), "pData");
    spt_parts_stock = named(new TSplitter(Qt::Vertical, pData), "spt_parts_stock");
    fill_with(pData, spt_parts_stock);
    // The panel's can-resize question is routed to pDataCanResize, with width and height passed by
    // reference.
    pData->OnCanResize = [this](int& width, int& height) { return pDataCanResize(width, height); };
    set_align(pData, tsData, TAlign::alClient);

    // Both panels are created without a parent and get one when they are added to the splitter, so
    // they must be built first.
    build_parts_panel();
    build_stock_panel();
    spt_parts_stock->addWidget(pParts);
    spt_parts_stock->addWidget(pStock);
    // Stretch factors 0 and 1 send any extra height to the stock panel; each side keeps at least
    // 200 px, starting at 288 and 400.
    spt_parts_stock->setStretchFactor(0, 0);
    spt_parts_stock->setStretchFactor(1, 1);
    spt_parts_stock->setMinSize(200);
    spt_parts_stock->setSizes({288, 400});

    // The in-cell editors of the grids stay hidden until a cell opens them.
    cb_material_types = named(new TComboBox(pData), "cb_material_types");
    // Editable, so a value that is not in the list can be typed.
    cb_material_types->setEditable(true);
    cb_material_types->hide();
    cb_edge_bands = named(new TComboBox(pData), "cb_edge_bands");
    cb_edge_bands->setEditable(true);
    cb_edge_bands->hide();
    cb_grain = named(new TComboBoxEx(pData), "cb_grain");
    cb_grain->setImages(&grain_image_list());
    // One item per image in the grain list, each with an empty caption and its own position as
    // second argument.
    for (int grain = 0; grain < grain_image_list().Count(); ++grain)
        cb_grain->add_item(QString(), grain);
    cb_grain->hide();
}

// Creates the parts panel: heading, toolbar with drop-down menus, column check boxes and the parts
// grid.
void Tf_main_window::build_parts_panel()
{
    // Parentless until build_data_page adds it to the splitter.
    pParts = named(new TPanel(), "pParts");
    xpComanda = named(new QLabel("PIECES", pParts), "xpComanda");
    xpComanda->setStyleSheet("font-weight: bold; padding: 2px 4px;");
    lFileName = named(new QLabel(pParts), "lFileName");
    lFileName->setContentsMargins(4, 0, 4, 0);

    parts_toolbar = named(new QToolBar(pParts), "parts_toolbar");
    // Text beside 16 px icons, smaller than the results toolbar.
    parts_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    parts_toolbar->setIconSize(QSize(16, 16));
    parts_new_tb = add_tool_button(parts_toolbar, "parts_new_tb", "New", QStyle::SP_FileIcon);
    parts_load_tb = add_tool_button(parts_toolbar, "parts_load_tb", "Open", QStyle::SP_DialogOpenButton);
    pm_parts_load = named(new QMenu(this), "pm_parts_load");
    // Open, Save and Import each get a drop-down holding their variant: load and append, Save As,
    // and import and append.
    parts_load_append_mi = add_item(pm_parts_load, "parts_load_append_mi", "Load and append");
    attach_drop_down(parts_load_tb, pm_parts_load);
    parts_save_tb = add_tool_button(parts_toolbar, "parts_save_tb", "Save", QStyle::SP_DialogSaveButton);
    pm_parts_save = named(new QMenu(this), "pm_parts_save");
    parts_save_as_mi = add_item(pm_parts_save, "parts_save_as_mi", "Save As");
    attach_drop_down(parts_save_tb, pm_parts_save);
    parts_import_tb = add_tool_button(parts_toolbar, "parts_import_tb", "Import", QStyle::SP_ArrowDown);
    pm_parts_import = named(new QMenu(this), "pm_parts_import");
    parts_import_append_mi = add_item(pm_parts_import, "parts_import_append_mi", "Import + Append");
    attach_drop_down(parts_import_tb, pm_parts_import);
    parts_toolbar->addSeparator();
    parts_append_row_tb = add_tool_button(parts_toolbar, "parts_append_row_tb", "Append", QStyle::SP_FileDialogNewFolder);
    parts_delete_row_tb = add_tool_button(parts_toolbar, "parts_delete_row_tb", "Delete", QStyle::SP_TrashIcon);
    parts_extra_comp_tb = add_tool_button(parts_toolbar, "parts_extra_comp_tb", "Extra", QStyle::SP_FileDialogContentsView);
    parts_labels_print_tb = add_tool_button(parts_toolbar, "parts_labels_print_tb", "Sticker", QStyle::SP_FileDialogInfoView);
    parts_grid_print_tb = add_tool_button(parts_toolbar, "parts_grid_print_tb", "Print", QStyle::SP_FileIcon);
    parts_additional_commands_tb =
        add_tool_button(parts_toolbar, "parts_additional_commands_tb", "More", QStyle::SP_ToolBarHorizontalExtensionButton);
    // The More menu reaches every further command, also those of the drop
    // downs, whose buttons may be disabled (Save, while nothing changed).
    pm_parts_more = named(new QMenu(this), "pm_parts_more");
    // The same QAction objects go into both menus, so one connection and one enabled state serve
    // each command wherever it is picked.
    pm_parts_more->addAction(parts_save_as_mi);
    parts_export_mi = add_item(pm_parts_more, "parts_export_mi", "Export");
    pm_parts_more->addAction(parts_load_append_mi);
    pm_parts_more->addAction(parts_import_append_mi);
    parts_group_identical_mi = add_item(pm_parts_more, "parts_group_identical_mi", "Group identical parts");
    // With InstantPopup, clicking More opens the menu at once and the button has no command of its
    // own.
    attach_drop_down(parts_additional_commands_tb, pm_parts_more, QToolButton::InstantPopup);

    p_parts_cols_options = named(new TPanel(pParts), "p_parts_cols_options");
    parts_cols_l = named(new QLabel("Columns", p_parts_cols_options), "parts_cols_l");
    parts_cols_index_cb = add_check_box(p_parts_cols_options, "parts_cols_index_cb", "Index");
    parts_cols_texture_cb = add_check_box(p_parts_cols_options, "parts_cols_texture_cb", "Grain");
    parts_cols_edgeband_cb = add_check_box(p_parts_cols_options, "parts_cols_edgeband_cb", "Edge band");
    parts_cols_grinding_cb = add_check_box(p_parts_cols_options, "parts_cols_grinding_cb", "Grinding");
    parts_cols_customer_cb = add_check_box(p_parts_cols_options, "parts_cols_customer_cb", "Customer Name");
    lay_out_option_bar(p_parts_cols_options);

    sgParts = create_grid(pParts, "sgParts");

    // Heading, toolbar, option bar and grid are stacked with no margins or spacing; only the grid
    // has stretch 1, so it takes whatever height the others leave.
    auto* layout = new QVBoxLayout(pParts);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* heading = new QHBoxLayout();
    heading->addWidget(xpComanda);
    // The file name takes the heading's spare width next to the fixed PIECES label.
    heading->addWidget(lFileName, 1);
    layout->addLayout(heading);
    layout->addWidget(parts_toolbar);
    layout->addWidget(p_parts_cols_options);
    layout->addWidget(grid_widget(sgParts), 1);
    give_grid_the_squeeze(sgParts);
}

// Creates the stock panel in the same shape as the parts panel, with its own toolbar menus and
// three column check boxes.
void Tf_main_window::build_stock_panel()
{
    // Like pParts, parentless until the splitter takes it.
    pStock = named(new TPanel(), "pStock");
    xpDepozit = named(new QLabel("STOCK", pStock), "xpDepozit");
    xpDepozit->setStyleSheet("font-weight: bold; padding: 2px 4px;");

    stock_toolbar = named(new QToolBar(pStock), "stock_toolbar");
    stock_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    stock_toolbar->setIconSize(QSize(16, 16));
    stock_append_row_tb = add_tool_button(stock_toolbar, "stock_append_row_tb", "Append", QStyle::SP_FileDialogNewFolder);
    stock_delete_row_tb = add_tool_button(stock_toolbar, "stock_delete_row_tb", "Delete", QStyle::SP_TrashIcon);
    stock_import_tb = add_tool_button(stock_toolbar, "stock_import_tb", "Import", QStyle::SP_ArrowDown);
    pm_stock_import = named(new QMenu(this), "pm_stock_import");
    stock_import_append_mi = add_item(pm_stock_import, "stock_import_append_mi", "Import + Append");
    attach_drop_down(stock_import_tb, pm_stock_import);
    // Sort, Tools, History and More open their menus at once; Import is attached without
    // InstantPopup, with its append item in the drop-down.
    stock_sort_tb = add_tool_button(stock_toolbar, "stock_sort_tb", "Sort", QStyle::SP_ArrowUp);
    pm_stock_sort = named(new QMenu(this), "pm_stock_sort");
    stock_SortAscendingByArea_mi = add_item(pm_stock_sort, "stock_SortAscendingByArea_mi", "Sort ascending by area");
    stock_SortDescendingByArea_mi =
        add_item(pm_stock_sort, "stock_SortDescendingByArea_mi", "Sort descending by area");
    attach_drop_down(stock_sort_tb, pm_stock_sort, QToolButton::InstantPopup);
    stock_tools_tb = add_tool_button(stock_toolbar, "stock_tools_tb", "Tools", QStyle::SP_ComputerIcon);
    pm_stock_tools = named(new QMenu(this), "pm_stock_tools");
    stock_find_size_mi = add_item(pm_stock_tools, "stock_find_size_mi", "Find the optimal size");
    attach_drop_down(stock_tools_tb, pm_stock_tools, QToolButton::InstantPopup);
    stock_history_tb = add_tool_button(stock_toolbar, "stock_history_tb", "History", QStyle::SP_BrowserReload);
    pm_stock_history = named(new QMenu(this), "pm_stock_history");
    // History lists the stock history and the 1D and 2D utilization and waste histories.
    stock_history_mi = add_item(pm_stock_history, "stock_history_mi", "History (STOCK)");
    history_garbage_Waste1D_mi = add_item(pm_stock_history, "history_garbage_Waste1D_mi", "Utilization and waste (1D)");
    history_garbage_Waste2D_mi = add_item(pm_stock_history, "history_garbage_Waste2D_mi", "Utilization and waste (2D)");
    attach_drop_down(stock_history_tb, pm_stock_history, QToolButton::InstantPopup);
    stock_labels_print_tb = add_tool_button(stock_toolbar, "stock_labels_print_tb", "Sticker", QStyle::SP_FileDialogInfoView);
    stock_print_tb = add_tool_button(stock_toolbar, "stock_print_tb", "Print", QStyle::SP_FileIcon);
    stock_additional_commands_tb =
        add_tool_button(stock_toolbar, "stock_additional_commands_tb", "More", QStyle::SP_ToolBarHorizontalExtensionButton);
    pm_stock_more = named(new QMenu(this), "pm_stock_more");
    stock_clear_grid_mi = add_item(pm_stock_more, "stock_clear_grid_mi", "Clear");
    stock_export_mi = add_item(pm_stock_more, "stock_export_mi", "Export");
    stock_group_identical_mi = add_item(pm_stock_more, "stock_group_identical_mi", "Group identical parts");
    attach_drop_down(stock_additional_commands_tb, pm_stock_more, QToolButton::InstantPopup);

    p_stock_cols_options = named(new TPanel(pStock), "p_stock_cols_options");
    stock_cols_l = named(new QLabel("Columns", p_stock_cols_options), "stock_cols_l");
    stock_col_index_cb = add_check_box(p_stock_cols_options, "stock_col_index_cb", "Index");
    stock_col_trim_cb = add_check_box(p_stock_cols_options, "stock_col_trim_cb", "Trim");
    stock_col_priority_cb = add_check_box(p_stock_cols_options, "stock_col_priority_cb", "Priority");
    lay_out_option_bar(p_stock_cols_options);

    sgStock = create_grid(pStock, "sgStock");

    auto* layout = new QVBoxLayout(pStock);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(xpDepozit);
    layout->addWidget(stock_toolbar);
    layout->addWidget(p_stock_cols_options);
    // As in the parts panel, only the grid stretches.
    layout->addWidget(grid_widget(sgStock), 1);
    give_grid_the_squeeze(sgStock);
}

// Fills the Results tab with a second page control holding the 2D, 1D and statistics pages.
void Tf_main_window::build_results_page()
{
    pc_results = named(new TPageControl(tsResults), "pc_results");
    set_align(pc_results, tsResults, TAlign::alClient);
    build_results_2d_page();
    build_results_1d_page();
    build_statistics_pages();
    // Shown once there are results.
    pc_results->hide();
}

// Builds the 2D results page: option bar, sheet tabs over a scrollable drawing, a status bar, and
// the sheet edit menu.
void Tf_main_window::build_results_2d_page()
{
    ts_results_2d = named(new TTabSheet(pc_results, "Results 2D"), "ts_results_2d");

    p_results_2d_options = named(new TPanel(ts_results_2d), "p_results_2d_options");
    results_2D_show_piece_sizes_cb = add_check_box(p_results_2d_options, "results_2D_show_piece_sizes_cb", "Show Part Size");
    results_2D_show_piece_label_cb =
        add_check_box(p_results_2d_options, "results_2D_show_piece_label_cb", "Show Part Label");
    results_2D_additional_b = named(new QToolButton(p_results_2d_options), "results_2D_additional_b");
    results_2D_additional_b->setText("Additional...");
    pm_results_2d_additional = named(new QMenu(this), "pm_results_2d_additional");
    results_2D_show_cut_index_mi = add_item(pm_results_2d_additional, "results_2D_show_cut_index_mi", "Cut index");
    results_2D_TotalCuttingLength_mi =
        add_item(pm_results_2d_additional, "results_2D_TotalCuttingLength_mi", "Show total cutting length");
    results_2D_ShowWasteSizes_mi = add_item(pm_results_2d_additional, "results_2D_ShowWasteSizes_mi", "Waste's size");
    results_2D_show_material_mi = add_item(pm_results_2d_additional, "results_2D_show_material_mi", "Material");
    results_2D_show_label_sheet_mi =
        add_item(pm_results_2d_additional, "results_2D_show_label_sheet_mi", "Label (Sheet)");
    results_2D_show_utilization_percent_mi =
        add_item(pm_results_2d_additional, "results_2D_show_utilization_percent_mi", "Utilization%");
    results_2D_show_sheet_index_mi =
        add_item(pm_results_2d_additional, "results_2D_show_sheet_index_mi", "Index (Sheet)");
    results_2D_show_utilization_mi = add_item(pm_results_2d_additional, "results_2D_show_utilization_mi", "Utilization");
    results_2D_ShowCustomerName_mi =
        add_item(pm_results_2d_additional, "results_2D_ShowCustomerName_mi", "Show customer name");
    results_2D_GroupSimilarLayouts_mi =
        add_item(pm_results_2d_additional, "results_2D_GroupSimilarLayouts_mi", "Group identical sheets");
    results_2D_show_piece_index_only_mi =
        add_item(pm_results_2d_additional, "results_2D_show_piece_index_only_mi", "Piece's index");
    results_2D_ShowCant_mi = add_item(pm_results_2d_additional, "results_2D_ShowCant_mi", "Show edge bands");
    results_2D_ShowWasteLabel_mi =
        add_item(pm_results_2d_additional, "results_2D_ShowWasteLabel_mi", "Show waste's label");
    // Made checkable in one pass after all the items are added; an item added after this loop
    // would not be checkable.
    for (QAction* item : pm_results_2d_additional->actions())
        item->setCheckable(true);
    attach_drop_down(results_2D_additional_b, pm_results_2d_additional, QToolButton::InstantPopup);
    results_2D_mirror_b = named(new QToolButton(p_results_2d_options), "results_2D_mirror_b");
    results_2D_mirror_b->setText("XY");
    // A toggle: its down state is the drawing's XY mirror, kept with the
    // window state.
    results_2D_mirror_b->setCheckable(true);
    results_2D_scale_cb = named(new QComboBox(p_results_2d_options), "results_2D_scale_cb");
    // Nine zoom steps from 100% to 500% in steps of 50; entry 0 is 100%.
    for (int percent = 100; percent <= 500; percent += 50)
        results_2D_scale_cb->addItem(QString::number(percent) + "%");
    lay_out_option_bar(p_results_2d_options);

    p_sheets = named(new QWidget(ts_results_2d), "p_sheets");
    tc_sheets = named(new QTabBar(p_sheets), "tc_sheets");
    p_sheet_area = named(new QWidget(p_sheets), "p_sheet_area");
    im_sheet = named(new TImage(p_sheet_area), "im_sheet");
    // The drawing takes the area's size; its picture never decides it.
    im_sheet->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    im_sheet->setMinimumSize(1, 1);
    sb_sheet_horizontal = named(new TScrollBar(Qt::Horizontal, p_sheet_area), "sb_sheet_horizontal");
    sb_sheet_vertical = named(new TScrollBar(Qt::Vertical, p_sheet_area), "sb_sheet_vertical");
    pTmp = named(new TPanel(p_sheet_area), "pTmp");
    pTmp->setFrameShape(QFrame::StyledPanel);
    // At least 120 px wide when shown, and hidden until then.
    pTmp->setMinimumWidth(120);
    pTmp->hide();
    // The drawing sits at row 0, column 0, with the vertical bar to its right and the horizontal
    // bar beneath it; pTmp runs down both rows on the far right. Stretch on row 0 and column 0
    // gives all spare room to the drawing.
    auto* area = new QGridLayout(p_sheet_area);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    area->addWidget(im_sheet, 0, 0);
    area->addWidget(sb_sheet_vertical, 0, 1);
    area->addWidget(pTmp, 0, 2, 2, 1);
    area->addWidget(sb_sheet_horizontal, 1, 0);
    area->setColumnStretch(0, 1);
    area->setRowStretch(0, 1);
    auto* sheets = new QVBoxLayout(p_sheets);
    sheets->setContentsMargins(0, 0, 0, 0);
    sheets->setSpacing(0);
    // Sheet tabs sit above the drawing area, which takes the rest of the height.
    sheets->addWidget(tc_sheets);
    sheets->addWidget(p_sheet_area, 1);

    StatusBar1 = named(new QStatusBar(ts_results_2d), "StatusBar1");
    // No size grip, since this bar sits inside a tab page rather than at the window's corner.
    StatusBar1->setSizeGripEnabled(false);

    // Options on top, the sheets in the middle taking the spare height, and the status bar at the
    // bottom.
    auto* page = new QVBoxLayout(ts_results_2d);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(p_results_2d_options);
    page->addWidget(p_sheets, 1);
    page->addWidget(StatusBar1);

    pm_layout = named(new QMenu(this), "pm_layout");
    // Edit commands for a laid-out sheet: pieces, cuts, stickers and waste labels.
    delete_piece_mi = add_item(pm_layout, "delete_piece_mi", "Delete piece");
    insert_piece_mi = add_item(pm_layout, "insert_piece_mi", "Insert piece");
    piece_properties_mi = add_item(pm_layout, "piece_properties_mi", "Properties");
    change_cut_orientation_mi = add_item(pm_layout, "change_cut_orientation_mi", "Change cut direction");
    remove_cut_mi = add_item(pm_layout, "remove_cut_mi", "Delete cut");
    print_sticker_mi = add_item(pm_layout, "print_sticker_mi", "Sticker");
    WasteLabel_mi = add_item(pm_layout, "WasteLabel_mi", "Label (Waste)");
}

// Builds the 1D results page: option bar with its Additional menu, a checkable column menu, and
// the results grid.
void Tf_main_window::build_results_1d_page()
{
    ts_results_1d = named(new TTabSheet(pc_results, "Results 1D"), "ts_results_1d");
    p_results_1d_options = named(new TPanel(ts_results_1d), "p_results_1d_options");
    results_1D_show_piece_sizes_cb = add_check_box(p_results_1d_options, "results_1D_show_piece_sizes_cb", "Sizes");
    results_1D_show_piece_label_cb = add_check_box(p_results_1d_options, "results_1D_show_piece_label_cb", "Label");
    results_1D_pieces_as_text_cb = add_check_box(p_results_1d_options, "results_1D_pieces_as_text_cb", "As text");
    results_1D_additional_b = named(new QToolButton(p_results_1d_options), "results_1D_additional_b");
    results_1D_additional_b->setText("Additional...");
    pm_results_1d_additional = named(new QMenu(this), "pm_results_1d_additional");
    results_1D_ShowWasteSize_mi = add_item(pm_results_1d_additional, "results_1D_ShowWasteSize_mi", "Sizes(Waste)");
    results_1D_GroupIdentical_pieces_mi =
        add_item(pm_results_1d_additional, "results_1D_GroupIdentical_pieces_mi", "Group identical parts");
    results_1D_ShowCustomerName_mi =
        add_item(pm_results_1d_additional, "results_1D_ShowCustomerName_mi", "Show customer name");
    // Checkable in one pass, as on the 2D page.
    for (QAction* item : pm_results_1d_additional->actions())
        item->setCheckable(true);
    attach_drop_down(results_1D_additional_b, pm_results_1d_additional, QToolButton::InstantPopup);
    lay_out_option_bar(p_results_1d_options);

    pm_results_1d_columns = named(new QMenu(this), "pm_results_1d_columns");
    results_1D_col_material_mi = add_item(pm_results_1d_columns, "results_1D_col_material_mi", "Material");
    results_1D_col_label_mi = add_item(pm_results_1d_columns, "results_1D_col_label_mi", "Label");
    results_1D_col_waste_mi = add_item(pm_results_1d_columns, "results_1D_col_waste_mi", "Waste");
    results_1D_col_waste_percent_mi = add_item(pm_results_1d_columns, "results_1D_col_waste_percent_mi", "Waste %");
    results_1D_col_price_mi = add_item(pm_results_1d_columns, "results_1D_col_price_mi", "Price");
    for (QAction* item : pm_results_1d_columns->actions())
        item->setCheckable(true);

    // The 1D grid takes all height below the option bar.
    g_results_1d = create_grid(ts_results_1d, "g_results_1d");
    auto* page = new QVBoxLayout(ts_results_1d);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(p_results_1d_options);
    page->addWidget(grid_widget(g_results_1d), 1);
}

// Statistics holds its own page control with a 2D page and a 1D page, each with a further page
// control of grid pages, then three grid pages directly under it.
void Tf_main_window::build_statistics_pages()
{
    ts_statistics = named(new TTabSheet(pc_results, "Statistics"), "ts_statistics");
    pc_statistics = named(new TPageControl(ts_statistics), "pc_statistics");
    fill_with(ts_statistics, pc_statistics);

    ts_stats_2D = named(new TTabSheet(pc_statistics, "Statistics 2D"), "ts_stats_2D");
    pc_stats_2d = named(new TPageControl(ts_stats_2D), "pc_stats_2d");
    fill_with(ts_stats_2D, pc_stats_2d);
    // add_grid_page also sets the tab-sheet member passed to it; tsTaieturi2D's layout is reached
    // right after it is set.
    pgUtilizedParts2D = add_grid_page(pc_stats_2d, tsUtilizedParts2D, "tsUtilizedParts2D", "Utilized Demand",
                                      "pgUtilizedParts2D");
    pgUtilizedStock2D = add_grid_page(pc_stats_2d, tsUtilizedStock2D, "tsUtilizedStock2D", "Utilized Inventory",
                                      "pgUtilizedStock2D");
    g_cuts_2d = add_grid_page(pc_stats_2d, tsTaieturi2D, "tsTaieturi2D", "Cuts", "g_cuts_2d");
    settings_cuts_b = named(new QToolButton(tsTaieturi2D), "settings_cuts_b");
    settings_cuts_b->setText("Settings");
    // The cast relies on the page holding a QVBoxLayout; inserting at 0 puts the Settings button
    // above the cuts grid.
    static_cast<QVBoxLayout*>(tsTaieturi2D->layout())->insertWidget(0, settings_cuts_b);
    pgReusedWaste2D =
        add_grid_page(pc_stats_2d, tsReusedWaste2D, "tsReusedWaste2D", "Reused waste", "pgReusedWaste2D");
    pgGarbageWaste2D =
        add_grid_page(pc_stats_2d, tsGarbageWaste2D, "tsGarbageWaste2D", "Garbage waste", "pgGarbageWaste2D");
    pgMaterialStatistics2D = add_grid_page(pc_stats_2d, tsMaterialStatistics2D, "tsMaterialStatistics2D",
                                           "Material types", "pgMaterialStatistics2D");
    pg_summary_2d = add_grid_page(pc_stats_2d, ts_summary, "ts_summary", "Summary", "pg_summary_2d");
    pgMiscel2D = add_grid_page(pc_stats_2d, tsMiscel2D, "tsMiscel2D", "Miscellaneous", "pgMiscel2D");

    // The 1D side has six pages, with no Cuts or Summary page.
    ts_stats_1D = named(new TTabSheet(pc_statistics, "Statistics 1D"), "ts_stats_1D");
    pc_stats_1d = named(new TPageControl(ts_stats_1D), "pc_stats_1d");
    fill_with(ts_stats_1D, pc_stats_1d);
    pgUtilizedParts1D = add_grid_page(pc_stats_1d, tsUtilizedParts1D, "tsUtilizedParts1D", "Utilized Demand",
                                      "pgUtilizedParts1D");
    pgUtilizedStock1D = add_grid_page(pc_stats_1d, tsUtilizedStock1D, "tsUtilizedStock1D", "Utilized Inventory",
                                      "pgUtilizedStock1D");
    pgReusedWaste1D =
        add_grid_page(pc_stats_1d, tsReusedWaste1D, "tsReusedWaste1D", "Reused waste", "pgReusedWaste1D");
    pgGarbageWaste1D =
        add_grid_page(pc_stats_1d, tsGarbageWaste1D, "tsGarbageWaste1D", "Garbage waste", "pgGarbageWaste1D");
    pgMaterialStatistics1D = add_grid_page(pc_stats_1d, tsMaterialStatistics1D, "tsMaterialStatistics1D",
                                           "Material types", "pgMaterialStatistics1D");
    pgMiscel1D = add_grid_page(pc_stats_1d, tsMiscel1D, "tsMiscel1D", "Miscellaneous", "pgMiscel1D");

    // Extra components, edge bands and price sit directly under Statistics, beside the 2D and 1D
    // pages.
    pg_extra_components = add_grid_page(pc_statistics, ts_extra_components, "ts_extra_components",
                                        "Extra Components", "pg_extra_components");
    pg_edge_bands = add_grid_page(pc_statistics, ts_edge_bands, "ts_edge_bands", "Edge bands", "pg_edge_bands");
    pg_price = add_grid_page(pc_statistics, ts_price, "ts_price", "Price", "pg_price");
}

// Builds the side-by-side layout: data on the left and results on the right in a horizontal
// splitter, with its own can-resize rule.
void Tf_main_window::build_side_by_side_panels()
{
    pBasic = named(new TPanel(this), "pBasic");
    pBasicSplitter = named(new TSplitter(Qt::Horizontal, pBasic), "pBasicSplitter");
    fill_with(pBasic, pBasicSplitter);
    pBasic->OnCanResize = [this](int& width, int& height) { return pBasicCanResize(width, height); };
    pBasicData = named(new TPanel(), "pBasicData");
    pBasicResults = named(new TPanel(), "pBasicResults");
    pBasicSplitter->addWidget(pBasicData);
    pBasicSplitter->addWidget(pBasicResults);
    // Extra width goes to the results side; each side keeps at least 200 px, starting at 450 and
    // 600.
    pBasicSplitter->setStretchFactor(0, 0);
    pBasicSplitter->setStretchFactor(1, 1);
    pBasicSplitter->setMinSize(200);
    pBasicSplitter->setSizes({450, 600});
}

// Sets the filters, default extensions and overwrite prompts of the window's open and save
// dialogs.
void Tf_main_window::build_file_dialogs()
{
    // Filters are description|pattern pairs separated by '|', and several patterns in one entry
    // are joined with ';'.
    od_load_parts.Filter = "XML (*.xml)|*.xml";
    od_load_parts.DefaultExt = "xml";
    sd_save_parts.Filter = "XML (*.xml)|*.xml";
    sd_save_parts.DefaultExt = "xml";
    sd_save_parts.OverwritePrompt = true;
    // The table filter, Excel then CSV, is shared by four dialogs.
    const QString tables = "Excel (*.xlsx;*.xls)|*.xlsx;*.xls|CSV|*.csv";
    od_import_parts.Filter = tables;
    od_import_parts.DefaultExt = "xml";
    sd_export_parts.Filter = tables;
    sd_export_parts.DefaultExt = "xlsx";
    sd_export_parts.OverwritePrompt = true;
    od_import_stock.Filter = "xml|*.xml|Excel (*.xlsx;*.xls)|*.xlsx;*.xls|CSV (*.csv)|*.csv";
    od_import_stock.FilterIndex = 2;
    sd_export_stock.Filter = tables;
    sd_export_stock.DefaultExt = "xlsx";
    sd_export_stock.OverwritePrompt = true;
    od_load_project.Filter = "xml|*.xml";
    sd_save_project.Filter = "xml|*.xml";
    sd_save_project.DefaultExt = "xml";
    sd_save_project.OverwritePrompt = true;
    sd_results.Filter = tables;
    sd_results.DefaultExt = "xlsx";
    sd_results.OverwritePrompt = true;
    // Only the overwrite prompt is set for the statistics dialog; it gets no filter here.
    sd_statistics.OverwritePrompt = true;
    spd_results.Filter = "JPEG (*.jpeg)|*.jpeg|Bitmap (*.bmp)|*.bmp|PNG (*.png)|*.png";
    spd_results.DefaultExt = "bmp";
    spd_results.OverwritePrompt = true;
    sdDXF.Filter = "DXF (*.dxf)|*.dxf";
    sdDXF.DefaultExt = "dxf";
    sdDXF.OverwritePrompt = true;
}

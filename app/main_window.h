#pragma once
// The program's one main window: the data page with the parts and stock
// grids, the results page with the 2D drawing, the 1D results and the
// statistics, the results toolbar and the main menu.
//
// Its life: start-up constructs it (the grids get their columns), the
// message loop shows it (FormShow fills the grids from the engine, once),
// and it closes either through the title bar or File > Exit; both run the
// close query (save prompt for changed parts, the stock grid into the
// engine, a writable working folder) and then the close handler (histories
// written, results cleared, catalogues completed from the combos, display
// options and window state stored). The data files are written after the
// message loop has ended.
//
// Operations that other subsystems specify are thin members here that call
// a function of that subsystem's folder with the controls it works on.

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/exit_saves.h"
#include "arrange/sheet_transfer.h"
#include "core/job/edge_bands_4_edges_type.h"
#include "core/base/my_w_string.h"
#include "storage/history_records.h"
#include "ui/file_dialogs.h"
#include "ui/form.h"
#include "views/results_page_2d.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;
class QStatusBar;
class QTabBar;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class TComboBox;
class TComboBoxEx;
class TImage;
class TScrollBar;
class TMenuItem;
class TPageControl;
class TPanel;
class TPrinter;
class TProfGrid;
class TSplitter;
class TTabSheet;
class t_product_simple;
class t_product_complex;
struct t_sheet_picture_job;
struct t_statistics_controls;
class t_sheet_mouse_editing;
class t_manual_arrange_2d;
class t_main_window_editing_host;
class t_sheet_editing_neighbours;
class t_solution_fractional_2d;

// The program's caption: name and version.
inline constexpr const char* program_caption = "Kerfwise 5.18.21.4";

class Tf_main_window : public TForm {
    Q_OBJECT
public:
    explicit Tf_main_window(QWidget* parent = nullptr);
    ~Tf_main_window() override;

    // The smallest window, raised when the data page needs more height.
    static constexpr int designed_minimum_width = 640;
    static constexpr int designed_minimum_height = 480;

    // Event handlers.
    void mm_exit_miClick();
    void mm_online_help_miClick();
    void mm_about_miClick();
    void extensions_miClick();
    void cbTwoPanelsClick();
    bool pBasicCanResize(int& new_width, int& new_height);
    bool pDataCanResize(int& new_width, int& new_height);

    // Operations used by other commands.
    void setup_grids();
    void set_result_grids_min_widths();
    void set_dialog_folders();
    void show_index_columns(bool visible);
    void apply_grid_font();
    void apply_panel_layout();
    // 1 changed, 0 the chosen folder cannot be written, -1 cancelled or
    // the current folder chosen again.
    int choose_working_folder();
    void apply_language();

    // The window's own grid operations.
    void update_stock_toolbar();

    // The parts list: its commands, the parts grid's handlers and the
    // clipboard copy (the work is in grids/).
    void update_parts_toolbar();
    void new_parts_list();
    void append_parts_row();
    void delete_parts_rows();
    void open_parts_list();
    void open_and_append_parts_list();
    void import_parts();
    void import_and_append_parts();
    bool save_parts_list();
    void save_parts_list_as();
    void print_parts_labels();
    void edit_parts_extra_components();
    void finish_parts_paste(int first_row, int last_row);
    void group_identical_parts();
    void reset_parts_grid_colours();
    void copy_parts_selection();
    void paste_into_parts_grid();
    void export_parts_grid();
    void print_parts_grid();
    void connect_parts_commands();

    // The column boxes above the data grids and the headers they rebuild.
    void set_parts_grid_headers();
    void set_stock_grid_headers();
    void parts_cols_index_cbClick();
    void parts_cols_texture_cbClick();
    void parts_cols_edgeband_cbClick();
    void parts_cols_grinding_cbClick();
    void parts_cols_customer_cbClick();
    void stock_col_index_cbClick();
    void stock_col_trim_cbClick();
    void stock_col_priority_cbClick();
    void connect_column_boxes();

    // Neighbours: the hand editing, the statistics, the settings dialogs.
    void destroy_dragged_piece_labels();
    void apply_statistics_texts();
    void update_accept_button();
    // Accepts the results into the stock, or undoes the acceptance.
    void accept_or_undo_solution();
    void results_accept_undo_tbClick();
    // Appends the pending records to the working folder's history files;
    // records that cannot join stay pending.
    void save_history_1d();
    void save_history_2d();
    // At close: records that still cannot join their history file go to a
    // new stamped file beside it, noted in history_fallbacks for the exit
    // message.
    void keep_unsaved_history_records();
    // The statistics tabs and grids as the statistics operations take them.
    t_statistics_controls statistics_controls() const;

    // The window state and the results page; see their own files.
    void set_default_result_column_widths();
    void load_ui_state();
    void apply_display_options();
    void store_display_options();
    void save_ui_state();
    void show_results();
    void update_results_toolbar();
    void clear_runs_menu();
    void add_runs_entry(int tag);

    // Hand editing of the shown sheet: loading it into the editing model,
    // writing edits back, and the commands of the drawing's pop-up menu.
    void set_up_hand_editing();
    t_manual_arrange_2d& arrange_model() const;
    t_sheet_mouse_editing* sheet_editor() const;
    t_solution_fractional_2d* shown_sheet() const;
    bool shown_sheet_editable() const;
    t_parts_grid_source parts_grid_source() const;
    // The shown sheet's multiplier and its load into the editing model.
    void load_sheet_into_arranger(t_solution_fractional_2d* sheet);
    void write_back_sheet();
    t_edge_bands_4_edges_type part_edge_bands_as_placed(int part_id, bool rotated) const;
    void delete_piece_miClick();
    void insert_piece_miClick();
    void change_cut_orientation_miClick();
    void remove_cut_miClick();
    void WasteLabel_miClick();
    void print_sticker_miClick();
    void piece_properties_miClick();
    // The power of ten that scales the shown sheet to whole layout units.
    double layout_multiplier = 1.0;
    std::unique_ptr<t_sheet_editing_neighbours> editing_neighbours;

    // The optimisation run and the results page it fills: Start (also F9
    // and "x"), the Runs entries that repeat a run by its seed, the
    // clearing of results, the sheet drawing, the 1D list, the statistics
    // and the marks of unplaced parts.
    void start_tbClick();
    void RunMenuClick(TMenuItem* entry);
    void run_optimisation();
    void clear_results();
    void clear_all_results();
    void show_sheet();
    void redraw_sheet();
    void fill_results_1d_as_text();
    void fill_results_1d_graphic();
    void fill_statistics_2d();
    void fill_utilized_stock_2d();
    void fill_utilized_parts_2d();
    void fill_reused_waste_2d();
    void fill_garbage_waste_2d();
    void fill_material_statistics_2d();
    void fill_cuts_statistics_2d();
    void fill_miscellaneous_2d();
    void fill_summary_2d();
    void fill_statistics_1d();
    void fill_utilized_stock_1d();
    void fill_utilized_parts_1d();
    void fill_reused_waste_1d();
    void fill_garbage_waste_1d();
    void fill_material_statistics_1d();
    void fill_miscellaneous_1d();
    // Folds the identical bars of the 1D result into one entry each; run
    // before anything shows the bars, so their rows name bars that stay.
    void merge_identical_bars_1d();
    // Sorting, end of sort and copy keys of the statistics grids, and the
    // Cuts tab's button.
    void connect_statistics_grids();
    // The cut-list templates window over the first sheet; the Cuts grid
    // follows the templates confirmed there.
    void settings_cuts_bClick();
    void fill_extra_components_statistics();
    void fill_edge_bands_statistics();
    void fill_price_summary();
    void clear_statistics();
    void mark_unplaced_parts();
    // The Start button and the page changes, wired once.
    void connect_run_and_results();
    void disconnect_run_and_results();
    // Stock commands, the stock history and the stock grid's handlers.
    void append_stock_row();
    void delete_stock_rows();
    void clear_stock();
    void import_stock();
    void import_and_append_stock();
    void export_stock_grid();
    void print_stock_grid();
    void print_stock_grid_labels();
    void find_optimal_stock_size();
    void sort_stock_by_area_ascending();
    void sort_stock_by_area_descending();
    void finish_stock_paste(int first_row, int last_row);
    void group_identical_stock();
    void show_stock_history();
    void show_waste_history_2d();
    void show_waste_history_1d();
    void stock_append_row_tb_clicked();
    void stock_delete_row_tb_clicked();
    void stock_import_tbClick();
    void stock_print_tb_clicked();
    void stock_labels_print_tb_clicked();
    void stock_history_miClick();
    void history_garbage_Waste2D_miClick();
    void history_garbage_Waste1D_miClick();
    void stock_SortAscendingByArea_miClick();
    void stock_SortDescendingByArea_miClick();
    void stock_find_size_miClick();
    void stock_export_miClick();
    void stock_import_append_miClick();
    void stock_clear_grid_miClick();
    void stock_group_identical_miClick();
    QComboBox* sgStockGetEditControl(int col);
    void sgStockGetEditControlResult(int col, int row, QString& text);
    void sgStockCellChanged(int col, int row, QString& new_text, bool& can_exit);
    void sgStockCellCleared();
    void sgStockCheckBoxChanged(int col, int row);
    void sgStockSelectCell(int col, int row);
    int sgStockCompareCells(TProfGrid& grid, int col, int row1, int row2);
    void sgStockStartSort();
    void sgStockEndSort();
    void sgStockPastePlainText(int row);
    bool sgStockKeyDown(TKey key, TShiftState shift);
    // The rows the paste under way has touched, in the parts or the stock
    // grid.
    int paste_first_row = 0;
    int paste_last_row = 0;

    // The results views: the sheet page's scale, scroll bars, switches,
    // grouping and tab hint; the 1D grid's options, columns and handlers;
    // the Tabular command. See main_window_results_views.cpp.
    void connect_results_views();
    void set_sheet_scale();
    // The 1D options: the grid refilled in the form "As Text" chooses.
    void results_1D_show_piece_sizes_cbClick();
    void results_view_as_tabular_tbClick();
    // The DXF command: the options window of the page shown, a file name,
    // then the export of the selected sheet, of all sheets or of all bars.
    // See main_window_dxf_export.cpp.
    void results_to_dxf_tbClick();
    void export_results_dxf();
    // Until the hand editing loads the shown sheet itself it is told only
    // whether the sheet's values could be made whole.
    void load_sheet_into_arranger(bool multiplier_ok);
    t_results_page_2d* results_page_2d = nullptr;
    t_sheet_view_state sheet_view;
    QToolButton* results_1D_columns_b = nullptr;
    // The 1D grid's print and save (Ctrl+P, Ctrl+S), set by the commands
    // that own them.
    std::function<void()> print_results_1d_grid;
    std::function<void()> save_results_1d_grid;

    // Statistics reports and labels of the results toolbar (see
    // main_window_reports.cpp): the statistics branches of Print and Save,
    // and the Labels button with its two items.
    void connect_report_commands();
    void results_print_tbClick();
    void results_save_tbClick();
    void results_labels_all_solutions_print_miClick();
    void results_labels_current_solution_print_miClick();
    void print_statistics_2d();
    void print_statistics_1d();
    void print_extra_components_grid();
    void print_edge_bands_grid();
    void print_price_grid();
    void save_statistics_2d();
    void save_statistics_1d();
    void save_extra_components_grid();
    void save_edge_bands_grid();
    void save_price_grid();
    // The 1D results in text form into a grid laid out like the results
    // page's.
    void fill_results_1d_as_text(TProfGrid& grid);
    // The results' pictures, layout print and tables (see
    // main_window_result_exports.cpp): the 2D and 1D branches of Print and
    // Save, the Save button's picture menu and the Save-as-table button.
    void connect_result_exports();
    void results_2d_SaveAllImages_miClick();
    void results_save_as_table_tbClick();
    void save_sheet_image();
    void save_all_sheet_images();
    void save_results_2d_as_table();
    void save_results_1d_as_table();
    void print_sheet_layouts();
    // The image size window's answer: the largest side after OK, nothing
    // otherwise.
    std::optional<int> choose_picture_largest_side();
    // The pictures' fonts, the page's switches and the job's edge bands.
    t_sheet_picture_job sheet_picture_job() const;
    // The printer of the statistics prints (PrintDialog1) and the one of
    // the parts and stock labels (pdStickers); each keeps its choice.
    std::unique_ptr<TPrinter> PrintDialog1;
    std::unique_ptr<TPrinter> pdStickers;

    // Settings, materials and products commands.
    void settings_technical_2d_miClick();
    void settings_technical_1d_miClick();
    void settings_technical_general_miClick();
    void settings_technical_default_miClick();
    void settings_interface_set_miClick();
    void settings_interface_default_miClick();
    void settings_working_folder_miClick();
    void settings_language_miClick();
    void products_show_mi_clicked();
    void products_parameterized_miClick();
    void materials_edge_bands_miClick();
    void materials_sheets_bars_miClick();
    void materials_extra_components_miClick();
    // The chosen product's parts (times the chooser's quantity) join the
    // demand; null shows the chooser empty and appends nothing.
    void add_simple_product_to_parts(const t_product_simple* product);
    void add_parameterized_product_to_parts(const t_product_complex* product);
    // A command whose editor window does not exist is disabled.
    void enable_editor_commands();
    // The folder last picked in choose_working_folder that could not be
    // written.
    QString refused_working_folder;

    // Project commands and the update check.
    void project_import_miClick() { import_project(); }
    void project_export_miClick() { export_project(); }
    void project_export_everything_miClick() { export_everything(); }
    void project_about_miClick() { edit_project_about(); }
    void service_save_file_miClick() { save_everything(); }
    void service_load_file_miClick() { load_everything(); }
    void import_project();
    void export_project();
    void export_everything();
    void edit_project_about();
    void save_everything();
    void load_everything();
    void mm_updates_miClick();

    // State fields.
    bool parts_modified = false;
    bool stock_modified = false;
    int accept_state = 0;
    int run_counter = -1;
    bool rerun = false;
    bool run_in_progress = false;
    bool results_from_file = false;
    // The waste-history records of the acceptance in force, not yet in
    // the history files.
    std::unique_ptr<t_history_2d_records> pending_history_2d;
    std::unique_ptr<t_history_1d_records> pending_history_1d;
    // The history files that records could not join at close.
    std::vector<t_history_fallback> history_fallbacks;
    // Shows the repetition count of a sheet tab under the mouse.
    QPointer<QLabel> hint_window;

    // Results toolbar.
    QToolBar* tb_results_menu;
    QToolButton* start_tb;
    QToolButton* results_accept_undo_tb;
    QToolButton* results_save_tb;
    QToolButton* results_save_as_table_tb;
    QToolButton* results_to_dxf_tb;
    QToolButton* results_print_tb;
    QToolButton* results_view_as_tabular_tb;
    QToolButton* results_adhesive_labels_print_tb;
    QMenu* pmSaveImage;
    TMenuItem* results_2d_SaveCurrentImage_mi;
    TMenuItem* results_2d_SaveAllImages_mi;
    QMenu* pm_solution_labels;
    TMenuItem* results_labels_all_solutions_print_mi;
    TMenuItem* results_labels_current_solution_print_mi;

    // Two tab pages.
    TPageControl* pcMain;
    TTabSheet* tsData;
    TTabSheet* tsResults;

    // Data page.
    TPanel* pData;
    TSplitter* spt_parts_stock;
    TPanel* pParts;
    QLabel* xpComanda;
    QLabel* lFileName;
    QToolBar* parts_toolbar;
    QToolButton* parts_new_tb;
    QToolButton* parts_load_tb;
    QToolButton* parts_save_tb;
    QToolButton* parts_import_tb;
    QToolButton* parts_append_row_tb;
    QToolButton* parts_delete_row_tb;
    QToolButton* parts_extra_comp_tb;
    QToolButton* parts_labels_print_tb;
    QToolButton* parts_grid_print_tb;
    QToolButton* parts_additional_commands_tb;
    QMenu* pm_parts_load;
    TMenuItem* parts_load_append_mi;
    QMenu* pm_parts_save;
    TMenuItem* parts_save_as_mi;
    QMenu* pm_parts_import;
    TMenuItem* parts_import_append_mi;
    QMenu* pm_parts_more;
    TMenuItem* parts_group_identical_mi;
    TMenuItem* parts_export_mi;
    TPanel* p_parts_cols_options;
    QLabel* parts_cols_l;
    QCheckBox* parts_cols_index_cb;
    QCheckBox* parts_cols_texture_cb;
    QCheckBox* parts_cols_edgeband_cb;
    QCheckBox* parts_cols_grinding_cb;
    QCheckBox* parts_cols_customer_cb;
    TProfGrid* sgParts;

    TPanel* pStock;
    QLabel* xpDepozit;
    QToolBar* stock_toolbar;
    QToolButton* stock_append_row_tb;
    QToolButton* stock_delete_row_tb;
    QToolButton* stock_import_tb;
    QToolButton* stock_sort_tb;
    QToolButton* stock_tools_tb;
    QToolButton* stock_history_tb;
    QToolButton* stock_labels_print_tb;
    QToolButton* stock_print_tb;
    QToolButton* stock_additional_commands_tb;
    QMenu* pm_stock_import;
    TMenuItem* stock_import_append_mi;
    QMenu* pm_stock_sort;
    TMenuItem* stock_SortAscendingByArea_mi;
    TMenuItem* stock_SortDescendingByArea_mi;
    QMenu* pm_stock_tools;
    TMenuItem* stock_find_size_mi;
    QMenu* pm_stock_history;
    TMenuItem* stock_history_mi;
    TMenuItem* history_garbage_Waste1D_mi;
    TMenuItem* history_garbage_Waste2D_mi;
    QMenu* pm_stock_more;
    TMenuItem* stock_clear_grid_mi;
    TMenuItem* stock_export_mi;
    TMenuItem* stock_group_identical_mi;
    TPanel* p_stock_cols_options;
    QLabel* stock_cols_l;
    QCheckBox* stock_col_index_cb;
    QCheckBox* stock_col_trim_cb;
    QCheckBox* stock_col_priority_cb;
    TProfGrid* sgStock;
    // In-cell editors of the grids.
    TComboBox* cb_material_types;
    TComboBox* cb_edge_bands;
    // The grain pictures; the chosen item's index is the grain code.
    TComboBoxEx* cb_grain;

    // Results page.
    TPageControl* pc_results;
    TTabSheet* ts_results_2d;
    TPanel* p_results_2d_options;
    QCheckBox* results_2D_show_piece_sizes_cb;
    QCheckBox* results_2D_show_piece_label_cb;
    QToolButton* results_2D_additional_b;
    QToolButton* results_2D_mirror_b;
    QComboBox* results_2D_scale_cb;
    QMenu* pm_results_2d_additional;
    TMenuItem* results_2D_show_cut_index_mi;
    TMenuItem* results_2D_TotalCuttingLength_mi;
    TMenuItem* results_2D_ShowWasteSizes_mi;
    TMenuItem* results_2D_show_material_mi;
    TMenuItem* results_2D_show_label_sheet_mi;
    TMenuItem* results_2D_show_utilization_percent_mi;
    TMenuItem* results_2D_show_sheet_index_mi;
    TMenuItem* results_2D_show_utilization_mi;
    TMenuItem* results_2D_ShowCustomerName_mi;
    TMenuItem* results_2D_GroupSimilarLayouts_mi;
    TMenuItem* results_2D_show_piece_index_only_mi;
    TMenuItem* results_2D_ShowCant_mi;
    TMenuItem* results_2D_ShowWasteLabel_mi;
    QWidget* p_sheets;
    QTabBar* tc_sheets;
    QWidget* p_sheet_area;
    TImage* im_sheet;
    TScrollBar* sb_sheet_horizontal;
    TScrollBar* sb_sheet_vertical;
    TPanel* pTmp;
    QStatusBar* StatusBar1;
    // The drawing's pop-up menu.
    QMenu* pm_layout;
    TMenuItem* delete_piece_mi;
    TMenuItem* insert_piece_mi;
    TMenuItem* piece_properties_mi;
    TMenuItem* change_cut_orientation_mi;
    TMenuItem* remove_cut_mi;
    TMenuItem* print_sticker_mi;
    TMenuItem* WasteLabel_mi;

    TTabSheet* ts_results_1d;
    TPanel* p_results_1d_options;
    QCheckBox* results_1D_show_piece_sizes_cb;
    QCheckBox* results_1D_show_piece_label_cb;
    QCheckBox* results_1D_pieces_as_text_cb;
    QToolButton* results_1D_additional_b;
    QMenu* pm_results_1d_additional;
    TMenuItem* results_1D_ShowWasteSize_mi;
    TMenuItem* results_1D_GroupIdentical_pieces_mi;
    TMenuItem* results_1D_ShowCustomerName_mi;
    QMenu* pm_results_1d_columns;
    TMenuItem* results_1D_col_material_mi;
    TMenuItem* results_1D_col_label_mi;
    TMenuItem* results_1D_col_waste_mi;
    TMenuItem* results_1D_col_waste_percent_mi;
    TMenuItem* results_1D_col_price_mi;
    TProfGrid* g_results_1d;

    TTabSheet* ts_statistics;
    TPageControl* pc_statistics;
    TTabSheet* ts_stats_2D;
    TPageControl* pc_stats_2d;
    TTabSheet* tsUtilizedParts2D;
    TTabSheet* tsUtilizedStock2D;
    TTabSheet* tsTaieturi2D;
    TTabSheet* tsReusedWaste2D;
    TTabSheet* tsGarbageWaste2D;
    TTabSheet* tsMaterialStatistics2D;
    TTabSheet* ts_summary;
    TTabSheet* tsMiscel2D;
    TTabSheet* ts_stats_1D;
    TPageControl* pc_stats_1d;
    TTabSheet* tsUtilizedParts1D;
    TTabSheet* tsUtilizedStock1D;
    TTabSheet* tsReusedWaste1D;
    TTabSheet* tsGarbageWaste1D;
    TTabSheet* tsMaterialStatistics1D;
    TTabSheet* tsMiscel1D;
    TTabSheet* ts_extra_components;
    TTabSheet* ts_edge_bands;
    TTabSheet* ts_price;
    QToolButton* settings_cuts_b;
    TProfGrid* pgUtilizedParts2D;
    TProfGrid* pgUtilizedStock2D;
    TProfGrid* g_cuts_2d;
    TProfGrid* pgReusedWaste2D;
    TProfGrid* pgGarbageWaste2D;
    TProfGrid* pgMaterialStatistics2D;
    TProfGrid* pg_summary_2d;
    TProfGrid* pgMiscel2D;
    TProfGrid* pgUtilizedParts1D;
    TProfGrid* pgUtilizedStock1D;
    TProfGrid* pgReusedWaste1D;
    TProfGrid* pgGarbageWaste1D;
    TProfGrid* pgMaterialStatistics1D;
    TProfGrid* pgMiscel1D;
    TProfGrid* pg_extra_components;
    TProfGrid* pg_edge_bands;
    TProfGrid* pg_price;

    // Side-by-side layout.
    TPanel* pBasic;
    TSplitter* pBasicSplitter;
    TPanel* pBasicData;
    TPanel* pBasicResults;

    // Main menu.
    QMenuBar* MainMenu1;
    TMenuItem* mm_file_mi;
    TMenuItem* mm_exit_mi;
    TMenuItem* settings_mi;
    TMenuItem* settings_technical_mi;
    TMenuItem* settings_technical_2d_mi;
    TMenuItem* settings_technical_1d_mi;
    TMenuItem* settings_technical_general_mi;
    TMenuItem* settings_technical_default_mi;
    TMenuItem* settings_interface_mi;
    TMenuItem* settings_interface_set_mi;
    TMenuItem* settings_interface_default_mi;
    TMenuItem* settings_2_panels_mi;
    TMenuItem* settings_working_folder_mi;
    TMenuItem* settings_language_mi;
    TMenuItem* materials_mi;
    TMenuItem* materials_sheets_bars_mi;
    TMenuItem* materials_edge_bands_mi;
    TMenuItem* materials_extra_components_mi;
    TMenuItem* project_mi;
    TMenuItem* project_import_mi;
    TMenuItem* project_export_mi;
    TMenuItem* project_export_everything_mi;
    TMenuItem* project_about_mi;
    TMenuItem* products_mi;
    TMenuItem* products_simple_mi;
    TMenuItem* products_parameterized_mi;
    TMenuItem* extensions_mi;
    TMenuItem* runs_mi;
    TMenuItem* mm_help_mi;
    TMenuItem* mm_online_help_mi;
    TMenuItem* service_mi;
    TMenuItem* service_load_file_mi;
    TMenuItem* service_save_file_mi;
    TMenuItem* mm_about_mi;
    TMenuItem* mm_updates_mi;

    // File dialogs.
    TOpenDialog od_load_parts;
    TSaveDialog sd_save_parts;
    TOpenDialog od_import_parts;
    TSaveDialog sd_export_parts;
    TOpenDialog od_import_stock;
    TSaveDialog sd_export_stock;
    TOpenDialog od_load_project;
    TSaveDialog sd_save_project;
    TSaveDialog sd_results;
    TSaveDialog sd_statistics;
    TSaveDialog spd_results;
    TSaveDialog sdDXF;

    QTimer* timer_quantity_hint;

protected:
    void FormShow() override;
    void FormCloseQuery(bool& can_close) override;
    void FormClose(TCloseAction& action) override;
    // F9 and "x" start a run.
    void FormKeyDown(TKey& key, TShiftState shift) override;
    void FormKeyPress(char16_t& key) override;

private:
    // The 17 grids of the results, statistics and price pages.
    std::vector<TProfGrid*> result_grids() const;
    void build_results_toolbar();
    void build_data_page();
    void build_parts_panel();
    void build_stock_panel();
    void build_results_page();
    void build_results_2d_page();
    void build_results_1d_page();
    void build_statistics_pages();
    void build_side_by_side_panels();
    void build_main_menu();
    void build_file_dialogs();
    void connect_stock_commands();
    // Settings, materials, products and project commands.
    void connect_settings_and_project_commands();
    bool ask_to_save_changed_parts();
    void take_grids_into_engine();
    void add_runs_entry_for_loaded_results();
    void arrange_loaded_sheets();
    // The save dialog offers default_name + "_" + a stamp; then the grids
    // go into the engine and write saves the chosen path; a failure is
    // reported with the path, a success names the project.
    void write_project_through_dialog(const QString& default_name,
                                      const std::function<bool(const my_w_string& path)>& write,
                                      bool store_display_switches);
    // The layout asked before a panel takes a new size: the halves it
    // gives the splitter, applied once the panel has its new size.
    void apply_split(TSplitter* splitter, int first, int second);
    // The window is never lower than the data page needs to hold the parts
    // and the stock panels at the splitter's minimum size.
    void fit_minimum_height();

    bool shown_once_ = false;
    t_sheet_mouse_editing* sheet_mouse_editing_ = nullptr;
    std::unique_ptr<t_main_window_editing_host> editing_host_;
    // The editing model when the program's own is not there (tests).
    std::unique_ptr<t_manual_arrange_2d> own_arrange_model_;
};

// The program's main window; start-up creates it first.
extern Tf_main_window* f_main_window;

// Whether the engine holds sheets or bars from a run or a loaded project.
bool engine_has_2d_or_1d_results();

// Pictures of the reports for a person to look at: a 2D statistics report
// of a real run, a page of demand labels and one of stock labels as PDF
// files, and the option and label windows as PNG files. Written only when
// KW_SCREENSHOT_DIR names a folder; skipped otherwise.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>

#include "../engine/engine_jobs.h"
#include "../gui_support/scripted_responder.h"
#include "reports/reports.h"
#include "report_test_support.h"
#include "statistics_pages.h"
#include "translations/ui_language.h"
#include "ui/page_control.h"
#include "ui/printer.h"

namespace {

// Only the run and the option settings are fixed in code, so the pictures show whatever the
// current report code draws for them.
TEST(report_screenshots, reports_and_windows)
{
    const QString folder = qEnvironmentVariable("KW_SCREENSHOT_DIR");
    // An empty or unset variable skips the whole test, so ordinary runs write no files.
    if (folder.isEmpty())
        GTEST_SKIP() << "KW_SCREENSHOT_DIR is not set";
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    QDir().mkpath(folder);
    // KERFWISE_CONFIG_HOME points at a temporary folder until the end of the test, so settings the
    // windows store do not reach the user's own store; the destructor restores the old value.
    private_store store;
    // The English texts and default settings must be in place before set_up, which reads
    // app_settings.ui_settings.columns.
    load_ui_language("English");
    app_settings.show_results.set_defaults();
    app_settings.ui_settings.set_defaults();
    init_grid_column_tables();
    set_default_grid_columns_visibility();

    t_cutting_engine engine;
    make_quick(engine);
    // Only the doors carry a customer, so the demand labels show the field both filled and empty.
    add_part(engine, "Oak", "600", "400", 4, "door").customer.assign_utf8("Smith");
    add_part(engine, "Oak", "300", "200", 6, "shelf");
    add_part(engine, "Oak", "720", "560", 2, "side");
    add_stock(engine, "Oak", "2800", "2070", 2, "board A");
    // A width of "0" makes this a bar stock next to the Oak boards.
    add_stock(engine, "Pine", "6000", "0", 3, "rail stock");
    // A failed run stops the test here, before any statistics are built from it.
    ASSERT_EQ(engine.run_all_materials([] {}, 1, 0).error_code, 0);
    // The 2D statistics lists are computed before fill_statistics_2d copies them into the grids.
    engine.compute_statistics_2d();
    statistics_pages pages;
    pages.set_up(app_settings.ui_settings.columns);
    fill_statistics_2d(pages.c, engine, app_settings);

    TfPrintStatisticsOptions2D options;
    // Five sections are checked and every other section is unchecked, so the report holds just
    // those five.
    for (const auto& section : options.sections())
        section.box->setChecked(section.box == options.cbUtilizedParts2D || section.box == options.cbUtilizedStock2D ||
                                section.box == options.cbMaterialStatistics2D || section.box == options.cbMiscel2D ||
                                section.box == options.cb_summary);
    {
        // The printer and responder live only in this block, so the next block starts with a fresh
        // responder.
        TPrinter printer;
        t_scripted_responder dialogs;
        // The option window is answered with mrOk after a picture of it is saved, and the print
        // request is sent to the PDF path.
        dialogs.expect_modal(mrOk, [&](TForm& form) { form.grab().save(folder + "/statistics-sections-window.png"); });
        dialogs.expect_print(folder + "/statistics-report-2d.pdf");
        print_statistics_2d(pages.c, options, printer);
    }

    // A reference, so these changes land in the shared settings that run_label_command reads.
    t_adhesive_labels_settings& demand = app_settings.show_results.demand_labels;
    demand.font.name = my_w_string(u"DejaVu Sans");
    demand.font.size = 9;
    demand.paper_top_margin_percent = demand.paper_bottom_margin_percent = 2;
    demand.paper_left_margin_percent = demand.paper_right_margin_percent = 2;
    demand.label_margin_percent = 1;
    demand.show_custom_text1 = 1;
    demand.custom_text1 = my_w_string(u"Handle with care");
    app_settings.show_results.my_company.name = my_w_string(u"ACME Joinery");
    Tf_adhesive_labels_parts_settings_window parts_window;
    {
        t_scripted_responder dialogs;
        dialogs.expect_modal(mrOk, [&](TForm& form) { form.grab().save(folder + "/demand-labels-window.png"); });
        dialogs.expect_print(folder + "/demand-labels.pdf");
        t_label_command command;
        // Only enabled rectangular parts are counted for the 2D labels.
        command.count_2d = engine.parts.count_enabled_rectangular_parts();
        command.print_1d = command.print_2d = command.prints_1d = command.prints_2d = true;
        command.title = "Adhesive labels-PIECES";
        // The callback prints labels for the engine's parts into the pages it is handed.
        command.print = [&](t_label_pages& p, const t_label_context& c) { print_demand_labels(p, engine.parts, c); };
        run_label_command(command, demand, parts_window, app_settings.show_results.my_company.name);
    }

    t_adhesive_labels_settings& inventory = app_settings.show_results.inventory_labels;
    // The stock labels copy every demand setting: font, margins, custom text. Only the grid then
    // changes to 6 rows of 2.
    inventory = demand;
    inventory.num_rows = 6;
    inventory.num_cols = 2;
    Tf_adhesive_labels_stock_settings_window stock_window;
    {
        t_scripted_responder dialogs;
        dialogs.expect_modal(mrOk, [&](TForm& form) {
            // Another settings page is shown before the grab, so this picture shows a different
            // page of the window.
            static_cast<Tf_adhesive_labels_stock_settings_window&>(form).pc_settings->setCurrentIndex(2);
            form.grab().save(folder + "/stock-labels-window-margins.png");
        });
        dialogs.expect_print(folder + "/stock-labels.pdf");
        t_label_command command;
        command.print_1d = command.print_2d = command.prints_1d = command.prints_2d = true;
        command.title = "Adhesive labels-Stock";
        // Here the callback prints labels for the engine's stock list instead of its parts.
        command.print = [&](t_label_pages& p, const t_label_context& c) { print_stock_labels(p, engine.stock, c); };
        run_label_command(command, inventory, stock_window, app_settings.show_results.my_company.name);
    }
}

}  // namespace

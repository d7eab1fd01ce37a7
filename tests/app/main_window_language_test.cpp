// The texts of the current language on the main window.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QToolButton>

#include "main_window_fixture.h"
#include "ui/font_metrics.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/prof_grid.h"
#include "ui/text_conversion.h"

namespace {

// Every caption, hint and width of the window's named controls, menu
// items, page tabs and the four titled file dialogs.
QMap<QString, QString> texts_of(Tf_main_window& w)
{
    // The map is keyed by object name, so unnamed objects are skipped, and when two objects share
    // a name the later loop overwrites the earlier entry. A button's caption, hint and maximum
    // width are joined with "|", so a change in any of them makes two maps unequal.
    QMap<QString, QString> texts;
    for (QAbstractButton* button : w.findChildren<QAbstractButton*>())
        if (!button->objectName().isEmpty())
            texts[button->objectName()] = button->text() + "|" + button->toolTip() + "|" +
                                          QString::number(button->maximumWidth());
    // Labels have no hint here; caption and maximum width are recorded.
    for (QLabel* label : w.findChildren<QLabel*>())
        if (!label->objectName().isEmpty())
            texts[label->objectName()] = label->text() + "|" + QString::number(label->maximumWidth());
    // Actions carry no width, so caption and hint alone are recorded.
    for (QAction* item : w.findChildren<QAction*>())
        if (!item->objectName().isEmpty())
            texts[item->objectName()] = item->text() + "|" + item->toolTip();
    // Tabs are keyed by their page's object name and record the caption only.
    for (TPageControl* pages : w.findChildren<TPageControl*>())
        for (int i = 0; i < pages->PageCount(); ++i)
            texts[pages->Pages(i)->objectName()] = pages->Pages(i)->Caption();
    // These dialog titles are read from members of the window, not from its children, so they are
    // added by hand under fixed keys.
    texts["od_import_parts"] = w.od_import_parts.Title;
    texts["sd_export_parts"] = w.sd_export_parts.Title;
    texts["od_import_stock"] = w.od_import_stock.Title;
    texts["sd_export_stock"] = w.sd_export_stock.Title;
    return texts;
}

// A language that has a text for a few entries only.
void load_test_language()
{
    copy_ui_text(ui_texts.columns, "Coloanele tabelului de piese");
    copy_ui_text(ui_texts.accept, "Accepta");
    copy_ui_text(ui_texts.start, "Porneste");
    copy_ui_text(ui_texts.save, "Salveaza");
    copy_ui_text(ui_texts.index, "Indexul randurilor");
    // "Append" and "Waste" each get two texts that differ only in their suffix, so a test can tell
    // which of the two a control takes.
    copy_ui_text(ui_texts.append, "Adauga (1)");
    copy_ui_text(ui_texts.append_second, "Adauga (2)");
    copy_ui_text(ui_texts.waste, "Deseu (1)");
    copy_ui_text(ui_texts.waste_second, "Deseu (2)");
    copy_ui_text(ui_texts.import_caption, "Importa");
    copy_ui_text(ui_texts.label, "Eticheta");
    copy_ui_text(ui_texts.length, "Lungime");
    // Composite captions, such as "Importa + Adauga (1)" and "Eticheta (Deseu (1))" checked below,
    // are made from the single texts, so they are built after those are copied.
    build_composite_ui_texts();
}

using main_window_language = main_window_fixture;

// No language is loaded in this test, so the window shows the English captions it is built with.
TEST_F(main_window_language, writes_the_listed_captions_and_hints)
{
    Tf_main_window& w = window();
    EXPECT_EQ(w.start_tb->text(), "Start");
    EXPECT_EQ(w.start_tb->toolTip(), "Start the search process");
    // The DXF button takes the caption of "Save", whatever it was designed
    // with.
    EXPECT_EQ(w.results_to_dxf_tb->text(), "Save");
    EXPECT_EQ(w.results_adhesive_labels_print_tb->toolTip(), "Print Adhesive labels");
    EXPECT_EQ(w.mm_online_help_mi->text(), "Online help...");
    EXPECT_EQ(w.settings_technical_1d_mi->text(), "Linear (1D)...");
    EXPECT_EQ(w.settings_technical_general_mi->text(), "General ...");
    EXPECT_EQ(w.stock_history_mi->text(), "History (STOCK)");
    EXPECT_EQ(w.parts_import_append_mi->text(), "Import + Append");
    EXPECT_EQ(w.parts_import_tb->toolTip(), "Excel, CSV");
    EXPECT_EQ(w.stock_import_tb->toolTip(), "Excel, CSV");
    EXPECT_EQ(w.results_1D_ShowWasteSize_mi->text(), "Sizes(Waste)");
    EXPECT_EQ(w.results_1D_show_piece_label_cb->text(), "Label (Piece)");
    EXPECT_EQ(w.results_1D_col_waste_percent_mi->text(), "Waste %");
    EXPECT_EQ(w.results_2D_show_utilization_percent_mi->text(), "Utilization%");
    EXPECT_EQ(w.WasteLabel_mi->text(), "Label (Waste)");
    EXPECT_EQ(w.results_2D_mirror_b->text(), "XY");
    EXPECT_EQ(w.ts_results_2d->Caption(), "Results (2D)");
    EXPECT_EQ(w.ts_stats_1D->Caption(), "Statistics (1D)");
    EXPECT_EQ(w.tsData->Caption(), "Data");
    EXPECT_EQ(w.parts_cols_texture_cb->text(), "Texture");
    EXPECT_EQ(w.xpDepozit->text(), "STOCK");
    EXPECT_EQ(w.od_import_parts.Title, "Import");
    EXPECT_EQ(w.sd_export_stock.Title, "Export");
    EXPECT_EQ(w.runs_mi->text(), "Latest solutions");
    // The Language item keeps its design caption.
    EXPECT_EQ(w.settings_language_mi->text(), "Language");
}

// A check box's maximum width is its caption's width in the window's font plus the check indicator
// plus 14; a 50-pixel caption with a 16-pixel indicator gives 80.
TEST_F(main_window_language, the_column_options_fit_their_captions)
{
    Tf_main_window& w = window();
    for (QCheckBox* box : {w.parts_cols_edgeband_cb, w.parts_cols_customer_cb, w.parts_cols_texture_cb,
                           w.parts_cols_index_cb, w.parts_cols_grinding_cb, w.stock_col_index_cb,
                           w.stock_col_priority_cb, w.stock_col_trim_cb, w.results_1D_show_piece_label_cb,
                           w.results_1D_pieces_as_text_cb, w.results_1D_show_piece_sizes_cb,
                           w.results_2D_show_piece_label_cb, w.results_2D_show_piece_sizes_cb})
        EXPECT_EQ(box->maximumWidth(), text_width(w.font(), box->text()) + check_indicator_width(box) + 14)
            << box->objectName().toStdString();
    // A plain label gets its caption's width plus 4, with no indicator.
    EXPECT_EQ(w.parts_cols_l->maximumWidth(), text_width(w.font(), "Columns") + 4);
}

TEST_F(main_window_language, long_captions_wrap_the_column_options_without_overlap)
{
    Tf_main_window& w = window();
    // The test language's longer captions no longer fit in one row of a 260-pixel bar.
    load_test_language();
    w.apply_language();
    for (QWidget* bar : {static_cast<QWidget*>(w.p_parts_cols_options), static_cast<QWidget*>(w.p_stock_cols_options)}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        // The height needed at 2000 pixels wide stands for one row, the height the wrapped bar
        // must exceed.
        const int one_row = bar->layout()->heightForWidth(2000);
        // Sizing the bar to the height its layout asks for at 260 pixels, then setting the
        // layout's geometry, places every child as it would be shown, so their geometries can be
        // checked.
        bar->resize(260, bar->layout()->heightForWidth(260));
        bar->layout()->activate();
        bar->layout()->setGeometry(bar->rect());
        EXPECT_GT(bar->height(), one_row);
        QList<QWidget*> shown;
        // Hidden children take no place in the layout, so only shown ones are checked for fit and
        // overlap.
        for (QWidget* child : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isHidden())
                shown.append(child);
        for (int i = 0; i < shown.size(); ++i) {
            // `bottom` is the last pixel row inside the widget, so the limit is the height minus
            // one.
            EXPECT_LE(shown[i]->geometry().bottom(), bar->height() - 1);
            // Each pair is compared once, with `j` starting after `i`.
            for (int j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << shown[i]->objectName().toStdString() << " and " << shown[j]->objectName().toStdString();
        }
    }
}

TEST_F(main_window_language, another_language_and_back_gives_the_same_window)
{
    Tf_main_window& w = window();
    // The English texts and widths are taken before switching, so after switching back the label
    // widths must be restored as well as the captions.
    const QMap<QString, QString> english = texts_of(w);
    const int english_columns_width = w.stock_cols_l->maximumWidth();

    load_test_language();
    w.apply_language();
    // Controls the test language has no text for keep their English captions.
    EXPECT_EQ(w.start_tb->text(), "Start");
    EXPECT_EQ(w.results_2D_mirror_b->text(), "XY");
    EXPECT_EQ(w.parts_import_tb->toolTip(), "Excel, CSV");
    EXPECT_EQ(w.results_accept_undo_tb->text(), "Accepta");
    EXPECT_EQ(w.results_to_dxf_tb->text(), "Salveaza");
    // The tool buttons take the second "Append", the import menu items the
    // first; "Waste" is the first one everywhere.
    EXPECT_EQ(w.parts_append_row_tb->text(), "Adauga (2)");
    EXPECT_EQ(w.stock_append_row_tb->text(), "Adauga (2)");
    EXPECT_EQ(w.parts_import_append_mi->text(), "Importa + Adauga (1)");
    EXPECT_EQ(w.stock_import_append_mi->text(), "Importa + Adauga (1)");
    EXPECT_EQ(w.results_1D_col_waste_mi->text(), "Deseu (1)");
    EXPECT_EQ(w.WasteLabel_mi->text(), "Eticheta (Deseu (1))");
    // The label widens to its new caption, so it ends up wider than in English.
    EXPECT_EQ(w.stock_cols_l->maximumWidth(), text_width(w.font(), "Coloanele tabelului de piese") + 4);
    EXPECT_GT(w.stock_cols_l->maximumWidth(), english_columns_width);
    EXPECT_EQ(w.parts_cols_index_cb->maximumWidth(),
              text_width(w.font(), "Indexul randurilor") + check_indicator_width(w.parts_cols_index_cb) + 14);
    // The grids' headers follow too.
    const t_columns_settings& columns = app_settings.ui_settings.columns;
    // The header is row 0 of the length column, which takes the test language's "Lungime".
    EXPECT_EQ(w.sgParts->text(columns.parts.length.position, 0), "Lungime");
    EXPECT_EQ(w.settings_language_mi->text(), "Language");

    // Loading English and applying it again must restore every caption, hint, width and tab
    // caption gathered in the map.
    load_ui_language("English");
    w.apply_language();
    EXPECT_EQ(texts_of(w), english);
    EXPECT_EQ(w.sgParts->text(columns.parts.length.position, 0), "Length");
}

}  // namespace

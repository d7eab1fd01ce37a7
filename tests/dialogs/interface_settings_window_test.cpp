// The interface settings window: every setting shown and read back, the
// pen thickness corrected in place, the font buttons, Browse and the logo
// shown at each opening.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <functional>

#include "../core/scratch_folder.h"
#include "../translations/ui_text_table_guard.h"
#include "dialogs/interface_settings_window.h"
#include "scripted_responder.h"
#include "ui/text_conversion.h"
#include "storage/project_files.h"
#include "translations/ui_language.h"

namespace {

// Builds a picture of one colour in RGB32, by default 6 by 4 pixels, for saving as a logo in any
// format.
QImage filled(QRgb colour, int width = 6, int height = 4)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class interface_settings : public ::testing::Test {
protected:
    interface_settings() : previous_folder_(project_files.working_dir)
    {
        load_ui_language("English");
        // Points the working folder at an empty scratch folder, with a trailing slash. Logo files
        // the tests write there are then the ones the window finds by name.
        project_files.working_dir = my_w_string((folder.path().string() + "/").c_str());
    }
    ~interface_settings() override { project_files.working_dir = previous_folder_; }

    // Full path of a file name inside the scratch folder.
    QString path(const char* name) const { return QString::fromStdString(folder.file(name)); }

    // Shows the window as the command does, with the logo name it found;
    // action runs while it is open.
    TModalResult open_window(const QString& found_logo, TModalResult answer,
                             std::function<void(Tf_interface_settings_window&)> action = nullptr)
    {
        // The name is set before ShowModal, because the window loads that logo when it is shown.
        window.logo_file_name = found_logo;
        // Queues the answer that ends the modal showing. Any action runs inside the showing, while
        // the window is on screen; the capture by reference is used only until ShowModal returns.
        dialogs.expect_modal(answer, [&](TForm&) {
            if (action)
                action(window);
        });
        return window.ShowModal();
    }

    ui_text_table_guard texts;
    scratch_folder folder;
    t_scripted_responder dialogs;
    // Declared last, so it is destroyed before the responder, the folder and the text guard.
    Tf_interface_settings_window window;

private:
    my_w_string previous_folder_;
};

// One way of setting every field away from its default, and the check
// that a record carries it.
struct every_setting {
    // Sets nearly every flag to 1. display_the_size_for_small_waste and statistics_index_column
    // are set to 0 instead, and the defaults test later reads statistics_index_column back as 1.
    // The fonts and the company fields get non-empty values.
    static void set(t_settings_show_results& d, t_settings_UI& l)
    {
        t_show_info_solution_2d& i = d.show_info_2d;
        i.horizontal_labels_always = 1;
        i.show_custom_text_for_parts = 1;
        i.custom_text_for_parts = my_w_string("Job 12");
        i.line_thickness_cuts = 3;
        i.show_edge_band_as_line = 1;
        i.display_the_size_for_small_waste = 0;
        d.font.name = my_w_string("Courier New");
        d.font.size = 9;
        d.font.bold = 1;
        l.font_grid.name = my_w_string("Arial");
        l.font_grid.size = 14;
        l.font_grid.italic = 1;
        l.columns.statistics_index_column = 0;
        l.group_parts_after_loading_from_file = 1;
        l.show_edge_band_setting_in_new_window = 1;
        l.show_trim_setting_in_new_window = 1;
        l.show_grinding_setting_in_new_window = 1;
        l.same_edge_bands_for_all_edges = 1;
        l.same_trim_for_all_edges = 1;
        l.same_grinding_for_all_edges = 1;
        t_company& c = d.my_company;
        c.name = my_w_string("Brindle Joinery");
        c.address_line1 = my_w_string("1 Mill Lane");
        c.address_line2 = my_w_string("Unit 4");
        c.city = my_w_string("Exampleton");
        c.zip = my_w_string("EX1 2AB");
        c.email = my_w_string("shop@example.com");
        c.phone = my_w_string("+44 1234");
    }

    // Also checks that font.italic stays 0. set() never sets it, so a read that changed it would
    // show here.
    static void expect(const t_settings_show_results& d, const t_settings_UI& l)
    {
        const t_show_info_solution_2d& i = d.show_info_2d;
        EXPECT_EQ(i.horizontal_labels_always, 1);
        EXPECT_EQ(i.show_custom_text_for_parts, 1);
        EXPECT_EQ(to_qstring(i.custom_text_for_parts), QString("Job 12"));
        EXPECT_EQ(i.line_thickness_cuts, 3);
        EXPECT_EQ(i.show_edge_band_as_line, 1);
        EXPECT_EQ(i.display_the_size_for_small_waste, 0);
        EXPECT_EQ(to_qstring(d.font.name), QString("Courier New"));
        EXPECT_EQ(d.font.size, 9);
        EXPECT_EQ(d.font.bold, 1);
        EXPECT_EQ(d.font.italic, 0);
        EXPECT_EQ(to_qstring(l.font_grid.name), QString("Arial"));
        EXPECT_EQ(l.font_grid.size, 14);
        EXPECT_EQ(l.font_grid.italic, 1);
        EXPECT_EQ(l.columns.statistics_index_column, 0);
        EXPECT_EQ(l.group_parts_after_loading_from_file, 1);
        EXPECT_EQ(l.show_edge_band_setting_in_new_window, 1);
        EXPECT_EQ(l.show_trim_setting_in_new_window, 1);
        EXPECT_EQ(l.show_grinding_setting_in_new_window, 1);
        EXPECT_EQ(l.same_edge_bands_for_all_edges, 1);
        EXPECT_EQ(l.same_trim_for_all_edges, 1);
        EXPECT_EQ(l.same_grinding_for_all_edges, 1);
        const t_company& c = d.my_company;
        EXPECT_EQ(to_qstring(c.name), QString("Brindle Joinery"));
        EXPECT_EQ(to_qstring(c.address_line1), QString("1 Mill Lane"));
        EXPECT_EQ(to_qstring(c.address_line2), QString("Unit 4"));
        EXPECT_EQ(to_qstring(c.city), QString("Exampleton"));
        EXPECT_EQ(to_qstring(c.zip), QString("EX1 2AB"));
        EXPECT_EQ(to_qstring(c.email), QString("shop@example.com"));
        EXPECT_EQ(to_qstring(c.phone), QString("+44 1234"));
    }
};

TEST_F(interface_settings, every_setting_is_shown_and_read_back)
{
    t_settings_show_results display;
    t_settings_UI layout;
    every_setting::set(display, layout);
    window.show_settings(display, layout);

    // show_edge_band_as_line of 1 selects the colour-band button. The defaults, with 0, select the
    // name button.
    EXPECT_TRUE(window.rbShowColorBand->isChecked());
    EXPECT_FALSE(window.rbShowEdgeBandName->isChecked());
    EXPECT_EQ(window.eLineThickness->text(), QString("3"));
    // Each font button's caption is the family, a comma and the point size.
    EXPECT_EQ(window.bb_graphic_font->text(), QString("Courier New, 9"));
    EXPECT_EQ(window.bb_grid_font->text(), QString("Arial, 14"));
    // An index column of 0 shows as an unchecked box.
    EXPECT_FALSE(window.cb_stats_index_col->isChecked());

    t_settings_show_results read_display;
    t_settings_UI read_layout;
    window.read_settings(read_display, read_layout);
    every_setting::expect(read_display, read_layout);

    // And back to the defaults, which show the default fonts.
    const t_settings_show_results defaults;
    const t_settings_UI default_layout;
    window.show_settings(defaults, default_layout);
    EXPECT_TRUE(window.rbShowEdgeBandName->isChecked());
    EXPECT_EQ(window.bb_graphic_font->text(), QString("Times New Roman, 12"));
    EXPECT_EQ(window.bb_grid_font->text(), QString("Times New Roman, 12"));
    window.read_settings(read_display, read_layout);
    EXPECT_EQ(read_display.show_info_2d.show_edge_band_as_line, 0);
    EXPECT_EQ(read_display.show_info_2d.line_thickness_cuts, 1);
    EXPECT_EQ(read_layout.columns.statistics_index_column, 1);
    EXPECT_EQ(read_layout.same_trim_for_all_edges, 0);
    // The default company name shows as an empty edit and reads back empty.
    EXPECT_TRUE(read_display.my_company.name.is_empty());
}

TEST_F(interface_settings, texts_are_read_trimmed)
{
    window.show_settings(t_settings_show_results(), t_settings_UI());
    window.eCompanyName->setText("  Brindle Joinery \t");
    // Whitespace only, which read_settings turns into an empty string.
    window.eAddress1->setText("   ");
    window.eCustomTextOnEachDemandPiece->setText(" Lot 7 ");
    t_settings_show_results display;
    t_settings_UI layout;
    // The record's earlier value is overwritten: the trimmed empty edit clears it rather than
    // leaving old.
    display.my_company.address_line1 = my_w_string("old");
    window.read_settings(display, layout);
    EXPECT_EQ(to_qstring(display.my_company.name), QString("Brindle Joinery"));
    EXPECT_TRUE(display.my_company.address_line1.is_empty());
    EXPECT_EQ(to_qstring(display.show_info_2d.custom_text_for_parts), QString("Lot 7"));

    // Leaving the custom text edit trims it on screen.
    window.eCustomTextOnEachDemandPieceExit();
    EXPECT_EQ(window.eCustomTextOnEachDemandPiece->text(), QString("Lot 7"));
}

TEST_F(interface_settings, the_pen_thickness_is_corrected_as_it_is_typed_and_at_close)
{
    const struct {
        const char* typed;
        const char* shown;
        int read;
    } cases[] = {{"", "1", 1}, {"0", "1", 1}, {"3", "3", 3}, {"007", "7", 7}, {"25", "25", 25}};
    // Each typed text is rewritten at once by the change handler. Empty and 0 both become 1, 007
    // loses its leading zeros to 7, and 3 and 25 stay. read_settings then returns the shown
    // number.
    for (const auto& c : cases) {
        window.eLineThickness->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(window.eLineThickness->text(), QString::fromUtf8(c.shown)) << c.typed;
        t_settings_show_results display;
        t_settings_UI layout;
        window.read_settings(display, layout);
        EXPECT_EQ(display.show_info_2d.line_thickness_cuts, c.read) << c.typed;
    }

    // A thickness shown from the settings that is not positive shows 1.
    t_settings_show_results display;
    display.show_info_2d.line_thickness_cuts = -2;
    // -2 from the settings shows as 1, as 0 does when typed.
    window.show_settings(display, t_settings_UI());
    EXPECT_EQ(window.eLineThickness->text(), QString("1"));

    // The close corrects whatever got past the change handler.
    const QSignalBlocker quiet(window.eLineThickness);
    window.eLineThickness->setText("0");
    open_window(QString(), mrCancel);
    EXPECT_EQ(window.eLineThickness->text(), QString("1"));
}

TEST_F(interface_settings, font_buttons_take_a_confirmed_font_only)
{
    window.show_settings(t_settings_show_results(), t_settings_UI());
    QFont chosen("DejaVu Sans", 10);
    chosen.setBold(true);
    // First a cancelled font dialog, with no font given, then a confirmed one with chosen. They
    // are used in the order the buttons are clicked.
    dialogs.expect_font();
    dialogs.expect_font(chosen);

    window.bb_grid_font->click();
    // The cancelled dialog leaves the grid font as it was. The record shows that the dialog was
    // opened with the current font, Times New Roman at 12 points.
    EXPECT_EQ(window.bb_grid_font->text(), QString("Times New Roman, 12"));
    EXPECT_EQ(dialogs.records().at(0).font.pointSize(), 12);
    EXPECT_EQ(dialogs.records().at(0).font.family(), QString("Times New Roman"));

    window.bb_graphic_font->click();
    // Only the button clicked takes the font; the grid font keeps its own.
    EXPECT_EQ(window.bb_graphic_font->text(), QString("DejaVu Sans, 10"));
    EXPECT_EQ(window.bb_grid_font->text(), QString("Times New Roman, 12"));

    t_settings_show_results display;
    t_settings_UI layout;
    window.read_settings(display, layout);
    EXPECT_EQ(to_qstring(display.font.name), QString("DejaVu Sans"));
    EXPECT_EQ(display.font.size, 10);
    // The bold flag of the confirmed font is read back as 1.
    EXPECT_EQ(display.font.bold, 1);
    EXPECT_EQ(to_qstring(layout.font_grid.name), QString("Times New Roman"));

    // The next showing starts again from the settings.
    window.show_settings(t_settings_show_results(), t_settings_UI());
    // The font chosen earlier is forgotten once the settings are shown again.
    EXPECT_EQ(window.bb_graphic_font->text(), QString("Times New Roman, 12"));
}

// One file to browse to: the name written, the format given to QImage::save, and the logo name the
// window should keep.
struct browse_case {
    const char* file;
    const char* format;
    const char* logo_name;
};

TEST_F(interface_settings, browse_names_the_logo_by_the_chosen_extension)
{
    // The logo name keeps the chosen extension in lower case, so BMP becomes bmp. A jpeg extension
    // stays jpeg and is not shortened to jpg.
    const browse_case cases[] = {
        {"pic.BMP", "BMP", "logo.bmp"},
        {"LOGO.JPG", "JPEG", "logo.jpg"},
        {"shop.jpeg", "JPEG", "logo.jpeg"},
        {"mark.png", "PNG", "logo.png"},
    };
    for (const browse_case& c : cases) {
        // A 300 by 150 blue picture, larger than the 145 by 145 control.
        ASSERT_TRUE(filled(qRgb(0, 0, 255), 300, 150).save(path(c.file), c.format));
        // Cleared first, so each case proves that its own Browse set the name.
        window.logo_file_name.clear();
        dialogs.expect_open(path(c.file));
        window.bBrowse->click();
        EXPECT_EQ(window.logo_file_name, QString(c.logo_name)) << c.file;
        // The picture keeps its own size; only the control scales it.
        EXPECT_EQ(window.iLogo->picture().size(), QSize(300, 150));
        EXPECT_EQ(window.iLogo->size(), QSize(145, 145));
        // Blue above 240 rather than exactly 255, so the loss of JPEG compression still passes.
        EXPECT_GT(qBlue(window.iLogo->picture().pixel(0, 0)), 240) << c.file;
    }
    // Record 0 is the first Browse's open dialog. Its filter lists label and pattern pairs
    // separated by |.
    const t_dialog_record& record = dialogs.records().at(0);
    EXPECT_EQ(record.what, t_dialog_record::kind::open);
    EXPECT_EQ(record.filter, QString("Bitmaps (*.bmp)|*.bmp|Portable Network Graphics (*.png)|*.png|"
                                     "JPEG Image File (*.jpg; *.jpeg)|*.jpg; *.jpeg"));
}

TEST_F(interface_settings, browse_with_another_extension_or_a_damaged_file_changes_nothing)
{
    ASSERT_TRUE(filled(qRgb(255, 0, 0)).save(path("first.png"), "PNG"));
    dialogs.expect_open(path("first.png"));
    window.bBrowse->click();
    // A first good logo, red, so the later attempts can show they kept it.
    ASSERT_EQ(window.logo_file_name, QString("logo.png"));

    QFile other(path("other.gif"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // Only a GIF header. The file is refused for its extension, whatever it holds.
    other.write("GIF89a");
    other.close();
    QFile damaged(path("broken.jpg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A jpg extension with contents that are not a picture.
    damaged.write("not a picture");
    damaged.close();

    for (const char* name : {"other.gif", "broken.jpg"}) {
        dialogs.expect_open(path(name));
        // Each refused file shows one error box, answered with OK.
        dialogs.expect_message(mrOk);
        window.bBrowse->click();
        EXPECT_EQ(dialogs.records().back().message_kind, mtError) << name;
        EXPECT_EQ(window.logo_file_name, QString("logo.png")) << name;
        EXPECT_EQ(window.iLogo->picture().pixel(0, 0), qRgb(255, 0, 0)) << name;
    }

    // A cancelled dialog changes nothing either.
    dialogs.expect_open(QString());
    window.bBrowse->click();
    EXPECT_EQ(window.logo_file_name, QString("logo.png"));
}

TEST_F(interface_settings, a_transparent_logo_is_shown_on_white)
{
    // A fully transparent 4 by 4 picture.
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    ASSERT_TRUE(clear.save(path("clear.png"), "PNG"));
    dialogs.expect_open(path("clear.png"));
    window.bBrowse->click();
    // The transparent pixels show as white.
    EXPECT_EQ(window.iLogo->picture().pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(interface_settings, each_opening_shows_the_stored_logo_and_forgets_its_name)
{
    // The stored logo in the working folder, red, found by the name passed to open_window.
    ASSERT_TRUE(filled(qRgb(255, 0, 0)).save(path("logo.png"), "PNG"));
    open_window("logo.png", mrOk, [](Tf_interface_settings_window& w) {
        // Inside the showing, the name has already been cleared, the picture is loaded and the
        // first page is current.
        EXPECT_TRUE(w.logo_file_name.isEmpty());
        EXPECT_EQ(w.iLogo->picture().pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(w.pc_settings->currentIndex(), 0);
    });
    EXPECT_TRUE(window.logo_file_name.isEmpty());

    // A picture chosen and then cancelled is not shown again.
    ASSERT_TRUE(filled(qRgb(0, 0, 255)).save(path("new.bmp"), "BMP"));
    // The modal answer is queued before the open answer because Browse runs inside the showing. A
    // later page is chosen so the next opening can show it goes back to page 0.
    dialogs.expect_modal(mrCancel, [this](TForm&) {
        window.pc_settings->setCurrentIndex(3);
        window.bBrowse->click();
        EXPECT_EQ(window.logo_file_name, QString("logo.bmp"));
    });
    dialogs.expect_open(path("new.bmp"));
    // A stored name is given, but the showing loads its picture and clears the name. Browse then
    // sets logo.bmp before the cancel.
    window.logo_file_name = "logo.png";
    EXPECT_EQ(window.ShowModal(), mrCancel);
    // Opening with no found name shows no picture, so the cancelled pick is not kept, and the
    // first page is current again.
    open_window(QString(), mrCancel, [](Tf_interface_settings_window& w) {
        EXPECT_TRUE(w.iLogo->picture().isNull());
        EXPECT_EQ(w.pc_settings->currentIndex(), 0);
    });

    // A stored logo that cannot be read is reported; the window opens.
    QFile damaged(path("logo.jpg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("garbage");
    damaged.close();
    // The unreadable logo leaves the picture empty; the showing goes on and is cancelled.
    dialogs.expect_modal(mrCancel, [](TForm& form) {
        EXPECT_TRUE(static_cast<Tf_interface_settings_window&>(form).iLogo->picture().isNull());
    });
    window.logo_file_name = "logo.jpg";
    // The error box comes from the show handler, inside the modal showing.
    dialogs.expect_message(mrOk);
    // The error box is answered with the OK queued above, and the modal answer then ends the
    // showing.
    EXPECT_EQ(window.ShowModal(), mrCancel);
}

TEST_F(interface_settings, captions_follow_the_ui_texts)
{
    // The captions are checked after a showing, when the UI texts have been applied.
    open_window(QString(), mrCancel);
    EXPECT_EQ(window.windowTitle(), QString("Interface settings"));
    EXPECT_EQ(window.ts_graphics_2d->Caption(), QString("Graphic (2D)"));
    EXPECT_EQ(window.ts_font->Caption(), QString("Font"));
    EXPECT_EQ(window.tsOthers->Caption(), QString("Others"));
    EXPECT_EQ(window.tsCompanyInfo->Caption(), QString("Your company"));
    EXPECT_EQ(window.cb_stats_index_col->text(), QString("Index (Statistics)"));
    EXPECT_EQ(window.gbShowCant->title(), QString("How are the edge bands displayed?"));
    EXPECT_EQ(window.lEmail->text(), QString("Email"));
    EXPECT_EQ(window.cbShowGrindingSettingsInANewWindow->toolTip(),
              QString("A new window will be displayed where the user can set the grinding size for each side of "
                      "the piece."));
    EXPECT_EQ(window.bCancel->text(), QString("Cancel"));
}

// Not a fixture test, so it loads the language and sets and restores the working folder itself.
TEST(settings_screenshots, interface_window)
{
    const QByteArray shots = qgetenv("KW_SCREENSHOT_DIR");
    if (shots.isEmpty())
        GTEST_SKIP() << "KW_SCREENSHOT_DIR is not set";
    load_ui_language("English");
    scratch_folder folder;
    const my_w_string previous = project_files.working_dir;
    project_files.working_dir = my_w_string((folder.path().string() + "/").c_str());
    // A 290 by 120 logo, found through the name set below when the window is shown.
    QImage logo(290, 120, QImage::Format_RGB32);
    logo.fill(qRgb(40, 90, 160));
    ASSERT_TRUE(logo.save(QString::fromStdString(folder.file("logo.png")), "PNG"));

    Tf_interface_settings_window window;
    t_settings_show_results display;
    t_settings_UI layout;
    every_setting::set(display, layout);
    window.show_settings(display, layout);
    window.logo_file_name = "logo.png";
    window.show();
    const char* names[] = {"interface-settings", "interface-settings-font", "interface-settings-others",
                           "interface-settings-company"};
    // One picture for each of the four pages, each saved under its name in the same order.
    for (int page = 0; page < 4; ++page) {
        window.pc_settings->setCurrentIndex(page);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        window.grab().save(QString::fromUtf8(shots) + "/" + names[page] + ".png");
    }
    window.hide();
    project_files.working_dir = previous;
}

}  // namespace

// The Settings, Materials and Products commands, driven with the editor
// fakes and the scripted responder.

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <cstdio>
#include <QFile>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "app/lang_choose_window.h"
#include "app/main_window.h"
#include "app/program.h"
#include "arrange/demand_piece_info_window.h"
#include "app_text_support.h"
#include "editor_fakes.h"
#include "file_contents.h"
#include "layout_checks.h"
#include "main_window_fixture.h"
#include "platform/registry.h"
#include "ui/combo_box.h"
#include "ui/menu_item.h"
#include "ui/ui_text.h"
#include "storage/date_time.h"
#include "storage/products_catalogues.h"
#include "translations/language_names.h"

namespace {

// The files of a folder, by name.
std::vector<std::string> files_in(const std::string& folder)
{
    // Missing folders give an empty list, so tests can check a backup folder that was never
    // created. The names are sorted so comparisons do not depend on directory order.
    std::vector<std::string> names;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Fixture for the settings, catalogue and product commands. Answers to modal windows and message
// boxes are queued on dialogs_ before each command. editors_ installs the fake editors whose rows
// and choices the tests change inside those answers.
class settings_commands : public main_window_fixture {
protected:
    settings_commands()
    {
        // The text tables are filled before the example project loads and the window is built, so
        // captions and messages have their texts.
        fill_program_text_tables();
        engine_.load_example_project();
        window();
        // Building the window and loading the project may mark the parts as changed. Clearing the
        // flag lets a test see whether the command itself set it.
        window().parts_modified = false;
    }

    // One 2D sheet and the window's view of it.
    void give_results()
    {
        // Commands that discard results empty this list. Checking the count of 1 afterwards shows
        // whether they did.
        engine_.sheets_2d->append_owned(new t_solution_fractional_2d());
        ASSERT_EQ(engine_.sheets_2d->count, 1);
    }

    // The name is appended directly to what working_folder("work") returns.
    std::string work(const std::string& name) const { return working_folder("work") + name; }

    // Settings > Language, the chooser answering with the language at index.
    void choose_language(int index, TModalResult answer = mrOk)
    {
        // A local chooser replaces the global one for this one call and is put back afterwards.
        // Its scripted answer first preselects the language at index.
        Tf_choose_lang_window chooser;
        Tf_choose_lang_window* previous = f_choose_lang_window;
        f_choose_lang_window = &chooser;
        dialogs_.expect_modal(answer,
                              [index](TForm& form) { static_cast<Tf_choose_lang_window&>(form).preselect_language(index); });
        window().settings_language_miClick();
        f_choose_lang_window = previous;
    }

    t_installed_editors editors_;
};

// --- technical settings -------------------------------------------------

struct technical_case {
    // Used by PrintTo and as the name suffix of each instantiated test.
    const char* what;
    // Menu handler that opens the settings window for this case.
    void (Tf_main_window::*command)();
    // Changes what the window holds, as the user would.
    std::function<void(TForm&, t_cutting_engine&)> edit;
    // Whether the engine's parameters show the edit.
    std::function<bool(const t_cutting_engine&)> edited;
};

// Google Test calls this to print a parameter, so failures show the case name.
void PrintTo(const technical_case& c, std::ostream* os)
{
    *os << c.what;
}

class technical_settings : public settings_commands, public ::testing::WithParamInterface<technical_case> {};

TEST_P(technical_settings, ok_copies_the_block_back_and_discards_the_results)
{
    give_results();
    // The edit runs inside the modal window. OK must copy the block into the engine and drop the
    // sheets.
    dialogs_.expect_modal(mrOk, [&](TForm& form) { GetParam().edit(form, engine_); });
    (window().*GetParam().command)();
    EXPECT_TRUE(GetParam().edited(engine_));
    EXPECT_EQ(engine_.sheets_2d->count, 0);
}

TEST_P(technical_settings, cancel_changes_nothing)
{
    give_results();
    // The same edit answered with Cancel must leave both the parameters and the sheets as they
    // were.
    dialogs_.expect_modal(mrCancel, [&](TForm& form) { GetParam().edit(form, engine_); });
    (window().*GetParam().command)();
    EXPECT_FALSE(GetParam().edited(engine_));
    EXPECT_EQ(engine_.sheets_2d->count, 1);
}

INSTANTIATE_TEST_SUITE_P(
    commands, technical_settings,
    ::testing::Values(
        technical_case{"rectangular", &Tf_main_window::settings_technical_2d_miClick,
                       [](TForm& form, t_cutting_engine& engine) {
                           // The edit goes into a copy that only the form sees. The engine can
                           // show level 77 only if the command copies the form's values back.
                           t_parameters_2d_fractional block = engine.parameters.rectangular;
                           block.optimization_level = 77;
                           static_cast<Tf_technical_settings_2D_window&>(form).show_parameters(block);
                       },
                       [](const t_cutting_engine& engine) { return engine.parameters.rectangular.optimization_level == 77; }},
        technical_case{"linear", &Tf_main_window::settings_technical_1d_miClick,
                       [](TForm& form, t_cutting_engine& engine) {
                           t_parameters_1d_fractional block = engine.parameters.linear;
                           block.optimization_level = 77;
                           static_cast<Tf_technical_settings_1D_window&>(form).show_parameters(block);
                       },
                       [](const t_cutting_engine& engine) { return engine.parameters.linear.optimization_level == 77; }},
        technical_case{"general", &Tf_main_window::settings_technical_general_miClick,
                       [](TForm& form, t_cutting_engine& engine) {
                           // The general page gets a copy of the whole parameter set, with two
                           // general fields changed.
                           t_technical_parameters_fractional whole = engine.parameters;
                           whole.round_to_fractional_power_of_2_index = 1;
                           whole.price_per_what = 1;
                           static_cast<Tf_technical_settings_general_window&>(form).show_parameters(whole);
                       },
                       [](const t_cutting_engine& engine) {
                           return engine.parameters.round_to_fractional_power_of_2_index == 1 &&
                                  engine.parameters.price_per_what == 1;
                       }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(settings_commands, default_settings_restore_every_parameter_and_general_shows_them)
{
    engine_.parameters.round_to_fractional_power_of_2_index = 1;
    engine_.parameters.price_per_what = 1;
    engine_.parameters.rectangular.optimization_level = 77;
    give_results();

    // "No" to the restore question leaves the parameters and the results as they were.
    dialogs_.expect_message(mrNo);
    window().settings_technical_default_miClick();
    EXPECT_EQ(engine_.parameters.price_per_what, 1);
    EXPECT_EQ(engine_.sheets_2d->count, 1);

    dialogs_.expect_message(mrYes);
    window().settings_technical_default_miClick();
    // Record 0 is the first question, answered No. Record 1 is the question answered Yes, which
    // must use the restore text with Yes/No buttons.
    EXPECT_EQ(dialogs_.records().at(1).text, ui_text(ui_texts.restore_defaults_question));
    EXPECT_EQ(dialogs_.records().at(1).buttons, mbYesNo);
    // After Yes, the rectangular level equals that of a default-constructed parameter set, and the
    // results are dropped.
    EXPECT_EQ(engine_.parameters.rectangular.optimization_level,
              t_technical_parameters_fractional().rectangular.optimization_level);
    EXPECT_EQ(engine_.sheets_2d->count, 0);

    // General then shows 1/32 and prices per sheet or bar.
    dialogs_.expect_modal(mrCancel, [](TForm& form) {
        // These checks run inside the modal window. It is closed with Cancel so nothing is written
        // back.
        auto& general = static_cast<Tf_technical_settings_general_window&>(form);
        EXPECT_EQ(general.cbRoundFractionsTo->currentText(), QString("1/32"));
        EXPECT_EQ(general.rgInventoryPrice->ItemIndex(), 0);
    });
    window().settings_technical_general_miClick();
}

// --- interface settings and the logo -----------------------------------

QImage small_picture(QRgb colour)
{
    // A 4×3 image of one colour, used as a logo file or as a window picture.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

struct logo_case {
    const char* what;
    // Logo files written in red before the command runs.
    std::vector<std::string> logos_before;
    // Name the command should store the logo under. Empty means no new name.
    const char* chosen_name;
    bool picture;  // the window holds a picture
    // The logo.* files expected in the folder afterwards, in sorted order.
    std::vector<std::string> logos_after;
    bool old_content_kept;  // logo.png, when it was there, still holds the old picture
};

void PrintTo(const logo_case& c, std::ostream* os)
{
    *os << c.what;
}

class logo_rule : public settings_commands, public ::testing::WithParamInterface<logo_case> {};

TEST_P(logo_rule, the_folder_keeps_at_most_the_window_logo)
{
    const logo_case& c = GetParam();
    // The old logos are red, so a kept logo.png can be told apart from the new blue picture.
    for (const std::string& name : c.logos_before)
        ASSERT_TRUE(small_picture(qRgb(255, 0, 0)).save(QString::fromStdString(work(name))));

    dialogs_.expect_modal(mrOk, [&](TForm& form) {
        auto& settings = static_cast<Tf_interface_settings_window&>(form);
        // The window shows the logo it was given and forgets its name.
        EXPECT_EQ(settings.iLogo->picture().isNull(), c.logos_before.empty());
        EXPECT_TRUE(settings.logo_file_name.isEmpty());
        settings.logo_file_name = QString::fromUtf8(c.chosen_name);
        // A null image stands for a picture that cannot be written.
        settings.iLogo->set_picture(c.picture ? small_picture(qRgb(0, 0, 255)) : QImage());
    });
    window().settings_interface_set_miClick();

    std::vector<std::string> logos;
    // Only names starting with "logo." are kept, so other files in the working folder are ignored.
    for (const std::string& name : files_in(working_folder("work")))
        if (name.rfind("logo.", 0) == 0)
            logos.push_back(name);
    EXPECT_EQ(logos, c.logos_after);
    if (std::filesystem::exists(work("logo.png"))) {
        const QImage kept(QString::fromStdString(work("logo.png")));
        // A red corner pixel shows that logo.png still holds the picture written before the
        // command.
        EXPECT_EQ(kept.pixel(0, 0) == qRgb(255, 0, 0), c.old_content_kept);
    }
}

INSTANTIATE_TEST_SUITE_P(
    cases, logo_rule,
    ::testing::Values(logo_case{"new_name_replaces_the_others", {"logo.bmp", "logo.png"}, "logo.jpg", true,
                                {"logo.jpg"}, false},
                      logo_case{"same_name_is_rewritten", {"logo.png"}, "logo.png", true, {"logo.png"}, false},
                      logo_case{"no_new_name_leaves_every_logo", {"logo.jpeg", "logo.png"}, "", true,
                                {"logo.jpeg", "logo.png"}, true},
                      logo_case{"a_picture_that_cannot_be_written_keeps_the_old_logo", {"logo.png"}, "logo.jpg",
                                false, {"logo.png"}, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(settings_commands, interface_settings_ok_reads_back_and_cancel_does_not)
{
    // The logo is saved as BMP, so any later write under another name would show up as a second
    // file.
    ASSERT_TRUE(small_picture(qRgb(255, 0, 0)).save(QString::fromStdString(work("logo.bmp")), "BMP"));
    dialogs_.expect_modal(mrCancel, [](TForm& form) {
        auto& settings = static_cast<Tf_interface_settings_window&>(form);
        settings.cbHorizontalLabelsAlways->setChecked(true);
        settings.logo_file_name = "logo.png";
    });
    // Cancel stores neither the checkbox nor the logo name, so logo.png is never created.
    window().settings_interface_set_miClick();
    EXPECT_EQ(app_settings.show_results.show_info_2d.horizontal_labels_always, 0);
    EXPECT_TRUE(std::filesystem::exists(work("logo.bmp")));
    EXPECT_FALSE(std::filesystem::exists(work("logo.png")));

    // OK without Browse keeps the stored logo untouched.
    const std::string logo_bytes = read_file_bytes(work("logo.bmp"));
    dialogs_.expect_modal(mrOk, [](TForm& form) {
        auto& settings = static_cast<Tf_interface_settings_window&>(form);
        settings.cbHorizontalLabelsAlways->setChecked(true);
        settings.cb_stats_index_col->setChecked(false);
    });
    window().settings_interface_set_miClick();
    EXPECT_EQ(app_settings.show_results.show_info_2d.horizontal_labels_always, 1);
    // Unchecking the index column on the page hides column 0 of the 2D utilised-parts grid.
    EXPECT_FALSE(window().pgUtilizedParts2D->column_visible(0));
    EXPECT_EQ(read_file_bytes(work("logo.bmp")), logo_bytes);
}

TEST_F(settings_commands, default_interface_keeps_the_language_on_screen_until_the_next_start)
{
    // German on screen: the table holds a German text of its own.
    std::snprintf(ui_texts.file, sizeof ui_texts.file, "%s", "Datei");
    app_settings.show_results.set_language("Deutsch");
    app_settings.show_results.num_digits = 6;
    window().apply_language();
    const QString german_file_menu = window().mm_file_mi->text();
    ASSERT_EQ(german_file_menu, QString("Datei"));

    dialogs_.expect_message(mrYes);
    // Yes to the defaults question resets the stored language and the digit count to 3. The
    // captions on screen stay German.
    window().settings_interface_default_miClick();
    EXPECT_STREQ(app_settings.show_results.language, "English");
    EXPECT_EQ(app_settings.show_results.num_digits, 3);
    EXPECT_EQ(window().mm_file_mi->text(), german_file_menu);

    // The close stores the settings' language, which the next start reads.
    window().save_ui_state();
    EXPECT_EQ(read_language_from_registry(program_registry_key).to_utf8().c_str(), std::string("English"));
}

// --- working folder and language ----------------------------------------

TEST_F(settings_commands, working_folder_changed_forgets_the_parts_file_and_clears_results)
{
    // A parts file is set so the test can see that the command forgets it.
    project_files.demand_file = my_w_string("/somewhere/parts.xml");
    give_results();
    std::filesystem::create_directories(folder_.path() / "fresh");
    // The folder dialog is answered with the new folder, which already exists.
    dialogs_.expect_folder(QString::fromStdString(folder_.file("fresh")));
    window().settings_working_folder_miClick();
    // After the change the parts count as modified, the parts file is forgotten and the results
    // are gone.
    EXPECT_TRUE(window().parts_modified);
    EXPECT_TRUE(project_files.demand_file.is_empty());
    EXPECT_EQ(engine_.sheets_2d->count, 0);
}

TEST_F(settings_commands, working_folder_that_cannot_be_written_is_named_in_the_message)
{
    give_results();
    // The folder was never created, so it cannot be written.
    const QString refused = QString::fromStdString(folder_.file("nowhere/deeper"));
    dialogs_.expect_folder(refused);
    dialogs_.expect_message(mrOk);
    window().settings_working_folder_miClick();
    // Record 0 is the folder dialog. The error that follows names the folder with a trailing "/".
    EXPECT_EQ(dialogs_.records().at(1).text, ui_text(ui_texts.cannot_save_the_file) + ": " + refused + "/");
    EXPECT_EQ(dialogs_.records().at(1).message_kind, mtError);
    // Refused folder: the results and the working folder stay as they were.
    EXPECT_EQ(engine_.sheets_2d->count, 1);
    EXPECT_EQ(project_files.working_dir.to_utf8().c_str(), working_folder("work"));
}

TEST_F(settings_commands, language_unknown_name_preselects_english_and_the_choice_reaches_the_store)
{
    app_settings.show_results.set_language("Klingon");
    // find_language_index returns a negative value for an unknown name, so a missing entry fails
    // here.
    const int german = find_language_index("German");
    ASSERT_GE(german, 0);

    dialogs_.expect_modal(mrOk, [&](TForm& form) {
        auto& chooser = static_cast<Tf_choose_lang_window&>(form);
        // A language name with no entry in the table makes the chooser start on English.
        EXPECT_EQ(chooser.chosen_language_index(), english_language_index);
        chooser.preselect_language(german);
    });
    Tf_choose_lang_window chooser;
    Tf_choose_lang_window* previous = f_choose_lang_window;
    f_choose_lang_window = &chooser;
    // The captions are written again once the language is loaded.
    window().mm_file_mi->setText("stale");
    window().settings_language_miClick();
    f_choose_lang_window = previous;

    // The stored language is the native name of the chosen entry, taken from
    // language_names_native.
    EXPECT_STREQ(app_settings.show_results.language, language_names_native[german]);
    // "stale" is replaced, which shows the captions were written again from the newly loaded
    // table.
    EXPECT_EQ(window().mm_file_mi->text(), ui_text(ui_texts.file));
    window().save_ui_state();
    EXPECT_EQ(read_language_from_registry(program_registry_key).to_utf8().c_str(),
              std::string(language_names_native[german]));
}

TEST_F(settings_commands, language_italian_becomes_the_current_language_and_fills_every_text)
{
    app_settings.show_results.set_language("English");
    current_language = my_w_string(u"English");
    const int italian = find_language_index("Italian");
    ASSERT_GE(italian, 0);
    choose_language(italian);
    EXPECT_STREQ(app_settings.show_results.language, "Italiano");
    EXPECT_EQ(current_language.to_utf8().str(), "Italiano");
    // These two fields now hold text from the Italian table.
    EXPECT_STREQ(ui_texts.yes, "S\xC3\xAC");
    EXPECT_STREQ(ui_texts.cuts_relative, "Tagli (Relativo)");
    // The English table is loaded again so later tests do not see Italian texts in the shared
    // tables.
    load_ui_language("English");
}

TEST_F(settings_commands, language_switch_brings_the_toolkits_own_texts_where_qt_has_them)
{
    const auto choose = [&](const char* name) {
        const int index = find_language_index(name);
        ASSERT_GE(index, 0);
        choose_language(index);
    };
    // The Qt platform theme's translations come from the catalogue the language switch installs.
    const auto toolkit = [](const char* text) { return QCoreApplication::translate("QPlatformTheme", text); };

    choose("German");
    EXPECT_EQ(toolkit("Cancel"), "Abbrechen");
    EXPECT_EQ(toolkit("&Yes"), "&Ja");
    // What the program keeps English stays so: it never asks the toolkit.
    EXPECT_EQ(window().start_tb->text(), "Start");
    EXPECT_EQ(window().settings_language_mi->text(), "Language");

    // Qt has no translation of its own texts for Thai: German goes, and
    // English is what is left.
    choose("Thai");
    // Thai has no Qt catalogue, so the toolkit falls back to English instead of keeping German.
    EXPECT_EQ(toolkit("Cancel"), "Cancel");
    EXPECT_EQ(window().start_tb->text(), "Start");

    choose("English");
    EXPECT_EQ(toolkit("Cancel"), "Cancel");
}

TEST_F(settings_commands, right_to_left_languages_keep_every_form_left_to_right)
{
    // Qt's own catalogue of these languages asks for a mirrored layout; the
    // program's forms are laid out left to right in every language.
    for (const char* name : {"Arabic", "Farsi", "English"}) {
        SCOPED_TRACE(name);
        // Each language is chosen in turn, and pending events are processed so any layout change
        // has taken effect.
        choose_language(find_language_index(name));
        QApplication::processEvents();
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        EXPECT_TRUE(window().isLeftToRight());

        // Inside the modal answer the piece window is shown and its layout settled. The label must
        // lie to the left of its edit box. ShowModal returns through the Cancel answer.
        Tf_PiesaComanda_window piece(&window());
        dialogs_.expect_modal(mrCancel, [&](TForm&) {
            piece.show();
            settle_layouts();
            EXPECT_TRUE(piece.isLeftToRight());
            EXPECT_LT(piece.lLungime->geometry().right(), piece.eLungime->geometry().left());
            piece.hide();
        });
        piece.ShowModal();
    }
}

TEST_F(settings_commands, language_cancel_keeps_language_and_texts)
{
    app_settings.show_results.set_language("English");
    window().mm_file_mi->setText("stale");
    // The chooser is answered with Cancel, so neither the stored language nor the "stale" caption
    // changes.
    choose_language(0, mrCancel);
    EXPECT_STREQ(app_settings.show_results.language, "English");
    EXPECT_EQ(window().mm_file_mi->text(), QString("stale"));
}

// --- catalogues ---------------------------------------------------------

struct catalogue_case {
    // Used by PrintTo and as the name suffix of each instantiated test.
    const char* what;
    void (Tf_main_window::*command)();
    // File the catalogue is saved to in the working folder.
    const char* working_file;
    // Folder under backup/ that takes the copies, also the base of each copy's name.
    const char* backup_folder;
    // Adds one entry named "Added" through the editor.
    std::function<void(TForm&)> add_entry;
    // The program's catalogue holds "Added".
    std::function<bool()> holds_entry;
};

void PrintTo(const catalogue_case& c, std::ostream* os)
{
    *os << c.what;
}

class catalogue_commands : public settings_commands, public ::testing::WithParamInterface<catalogue_case> {};

TEST_P(catalogue_commands, ok_saves_the_working_file_and_an_equal_stamped_backup)
{
    const catalogue_case& c = GetParam();
    // The editor's scripted OK adds "Added" to its rows before the command reads them back.
    dialogs_.expect_modal(mrOk, c.add_entry);
    (window().*c.command)();
    EXPECT_TRUE(c.holds_entry());

    // The working file must contain the new entry.
    const std::string saved = read_file_bytes(work(c.working_file));
    EXPECT_NE(saved.find("Added"), std::string::npos);
    const std::vector<std::string> backups = files_in(work(std::string("backup/") + c.backup_folder));
    ASSERT_EQ(backups.size(), 1u);
    // There must be exactly one backup, byte for byte equal to the working file.
    EXPECT_EQ(read_file_bytes(work(std::string("backup/") + c.backup_folder + "/" + backups[0])), saved);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    my_w_string base;
    // The backup's name must parse as a timestamp followed by the folder's name.
    EXPECT_TRUE(parse_timestamped_file_name(my_w_string(backups[0].c_str()), year, month, day, hour, minute,
                                            second, base));
    EXPECT_EQ(base.to_utf8().c_str(), std::string(c.backup_folder));
}

TEST_P(catalogue_commands, cancel_leaves_catalogue_and_files_alone)
{
    const catalogue_case& c = GetParam();
    // With Cancel the catalogue keeps no "Added" entry, no working file appears and the backup
    // folder stays empty.
    dialogs_.expect_modal(mrCancel, c.add_entry);
    (window().*c.command)();
    EXPECT_FALSE(c.holds_entry());
    EXPECT_FALSE(std::filesystem::exists(work(c.working_file)));
    EXPECT_TRUE(files_in(work(std::string("backup/") + c.backup_folder)).empty());
}

INSTANTIATE_TEST_SUITE_P(
    commands, catalogue_commands,
    ::testing::Values(
        catalogue_case{"edge_bands", &Tf_main_window::materials_edge_bands_miClick, "edgebands.xml", "edgebands",
                       [](TForm& form) {
                           static_cast<t_fake_edge_bands_editor&>(form).rows.items.emplace_back(u"Added");
                       },
                       [] { return cutting_engine->edge_bands.find_by_name(my_w_string("Added")) >= 0; }},
        catalogue_case{"materials", &Tf_main_window::materials_sheets_bars_miClick, "materials.xml", "materials",
                       [](TForm& form) {
                           static_cast<t_fake_material_types_editor&>(form).rows.items.emplace_back(
                               my_w_string("Added"));
                       },
                       [] { return materials_types.find_by_name(my_w_string("Added")) >= 0; }},
        catalogue_case{"extra_components", &Tf_main_window::materials_extra_components_miClick,
                       "extracomponents.xml", "extracomponents",
                       [](TForm& form) {
                           t_extra_component added;
                           added.name = my_w_string("Added");
                           static_cast<t_fake_extra_components_editor&>(form).rows.items.push_back(added);
                       },
                       [] {
                           for (const t_extra_component& c : cutting_engine->extra_components.items)
                               if (c.name == my_w_string("Added"))
                                   return true;
                           return false;
                       }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(settings_commands, edge_bands_editor_sees_the_combo_names_and_the_combo_follows_the_catalogue)
{
    // The name exists only in the window's combo. The editor must still see it among its rows.
    window().cb_edge_bands->addItem("Typed in grid");
    dialogs_.expect_modal(mrOk, [](TForm& form) {
        auto& editor = static_cast<t_fake_edge_bands_editor&>(form);
        EXPECT_GE(editor.rows.find_by_name(my_w_string("Typed in grid")), 0);
        editor.rows.items.clear();
        editor.rows.items.emplace_back(u"Only");
    });
    window().materials_edge_bands_miClick();
    // After OK the combo is rebuilt from the catalogue, which now holds only "Only", and shows it
    // as its second item.
    ASSERT_EQ(window().cb_edge_bands->count(), 2);
    EXPECT_EQ(window().cb_edge_bands->itemText(1), QString("Only"));
}

// --- products -----------------------------------------------------------

// A catalogue of one product "Cabinet" with two parts (quantities 1 and 2)
// and the extra component "Hinge" (2).
t_products_simple_array cabinet_catalogue()
{
    t_product_simple product;
    product.name = my_w_string("Cabinet");
    // The part with quantity 1 is 700×401 and the part with quantity 2 is 700×402.
    for (int q : {1, 2}) {
        t_part_fractional_or_true_shape part;
        part.length = fractional_double(700);
        part.width = fractional_double(400 + q);
        part.quantity = q;
        product.parts.items.push_back(part);
    }
    product.extra_components.items.emplace_back();
    product.extra_components.items.back().name = my_w_string("Hinge");
    product.extra_components.items.back().quantity = fractional_double(2);

    t_products_simple_array catalogue;
    catalogue.items.push_back(product);
    return catalogue;
}

// The same cabinet with its sizes as formulas over L = 700 and W = 400.
t_products_complex_array parameterized_cabinet_catalogue()
{
    t_product_complex product;
    product.name = my_w_string("Cabinet");
    for (int q : {1, 2}) {
        t_part_as_string& part = product.parts.items.emplace_back();
        part.length_as_string = my_w_string(u"L");
        // With W = 400, "W+1" gives 401 and "W+2*abs(0-1)" gives 402, the same sizes as the simple
        // cabinet.
        part.width_as_string = my_w_string(q == 1 ? u"W+1" : u"W+2*abs(0-1)");
        part.quantity = q;
    }
    for (const auto& [name, value] : {std::pair{u"L", 700}, std::pair{u"W", 400}}) {
        t_variable& variable = product.variables.items.emplace_back();
        variable.set_name(name);
        variable.value = value;
    }
    t_products_complex_array catalogue;
    catalogue.items.push_back(product);
    return catalogue;
}

class product_commands : public settings_commands {
protected:
    // The simple products catalogue is a global. It is set here and cleared in the destructor so
    // no other test sees it.
    product_commands() { products_simple = cabinet_catalogue(); }
    ~product_commands() override { products_simple.clear(); }
};

TEST_F(product_commands, append_with_quantity_three_multiplies_parts_and_extra_components)
{
    const int parts_before = engine_.parts.count();
    ASSERT_GT(parts_before, 0);
    const my_w_string first_label = engine_.parts[0].label;
    engine_.extra_components_of_parts.items.clear();
    give_results();

    // The first answer, Yes, closes the products editor. The second answers the chooser, whose
    // quantity is set to 3.
    dialogs_.expect_modal(mrYes);
    dialogs_.expect_modal(mrOk, [](TForm& form) {
        static_cast<Tf_product_simple_choose_window&>(form).udQuantity->setPosition(3);
    });
    window().products_show_mi_clicked();

    EXPECT_EQ(editors_.simple_chooser->given, "Cabinet");
    ASSERT_EQ(engine_.parts.count(), parts_before + 2);
    EXPECT_EQ(engine_.parts[0].label, first_label);
    // Each part's quantity is multiplied by 3: 1 → 3 and 2 → 6. The new rows follow the old ones
    // with ids counting on.
    EXPECT_EQ(engine_.parts[parts_before].quantity, 3);
    EXPECT_EQ(engine_.parts[parts_before + 1].quantity, 6);
    EXPECT_EQ(engine_.parts[parts_before + 1].id, parts_before + 1);
    ASSERT_EQ(engine_.extra_components_of_parts.count(), 1);
    // The Hinge quantity of 2, times 3, gives 6 as the only extra component of the parts.
    EXPECT_DOUBLE_EQ(engine_.extra_components_of_parts.items[0].quantity.to_double(), 6.0);
    EXPECT_TRUE(window().parts_modified);
    EXPECT_EQ(engine_.sheets_2d->count, 0);
    EXPECT_EQ(window().sgParts->RowCount() - window().sgParts->FixedRows(), parts_before + 2);
    // The editor's rows are freed once per opening of the command.
    EXPECT_EQ(editors_.simple_products->freed, 1);
    EXPECT_TRUE(std::filesystem::exists(work("products.xml")));
}

TEST_F(product_commands, append_without_a_current_product_saves_but_appends_nothing)
{
    const int parts_before = engine_.parts.count();
    // No product is current, so the chooser is given "(none)". The catalogue is still saved with
    // one backup.
    dialogs_.expect_modal(mrYes, [](TForm& form) { static_cast<t_fake_simple_products_editor&>(form).current = -1; });
    dialogs_.expect_modal(mrOk);
    window().products_show_mi_clicked();
    EXPECT_EQ(editors_.simple_chooser->given, "(none)");
    EXPECT_EQ(engine_.parts.count(), parts_before);
    EXPECT_TRUE(std::filesystem::exists(work("products.xml")));
    EXPECT_EQ(files_in(work("backup/products")).size(), 1u);
}

TEST_F(product_commands, ok_saves_with_backup_and_cancel_saves_nothing_but_both_free_the_rows)
{
    // Cancel throws away the editor's cleared rows and writes no file, but the rows are still
    // freed.
    dialogs_.expect_modal(mrCancel, [](TForm& form) {
        static_cast<t_fake_simple_products_editor&>(form).rows.items.clear();
    });
    window().products_show_mi_clicked();
    EXPECT_EQ(products_simple.count(), 1);
    EXPECT_FALSE(std::filesystem::exists(work("products.xml")));
    EXPECT_EQ(editors_.simple_products->freed, 1);

    // OK keeps the cleared rows and saves them, with a backup whose bytes equal the working file.
    // This is the second opening, so freed reaches 2.
    dialogs_.expect_modal(mrOk, [](TForm& form) {
        static_cast<t_fake_simple_products_editor&>(form).rows.items.clear();
    });
    window().products_show_mi_clicked();
    EXPECT_EQ(products_simple.count(), 0);
    EXPECT_EQ(read_file_bytes(work("products.xml")),
              read_file_bytes(work("backup/products/" + files_in(work("backup/products")).at(0))));
    EXPECT_EQ(editors_.simple_products->freed, 2);
}

TEST_F(product_commands, parameterized_append_takes_the_computed_parts)
{
    // The global parameterised catalogue is set for this test only and cleared right after the
    // command.
    products_complex = parameterized_cabinet_catalogue();
    const int parts_before = engine_.parts.count();
    dialogs_.expect_modal(mrYes);
    dialogs_.expect_modal(mrOk);
    window().products_parameterized_miClick();
    products_complex.clear();
    EXPECT_EQ(editors_.parameterized_chooser->given, "Cabinet");
    ASSERT_EQ(engine_.parts.count(), parts_before + 2);
    EXPECT_DOUBLE_EQ(engine_.parts[parts_before].length.to_double(), 700);
    // The second part's width is 402, computed from its formula.
    EXPECT_DOUBLE_EQ(engine_.parts[parts_before + 1].width.to_double(), 402);
    EXPECT_TRUE(std::filesystem::exists(work("products_complex.xml")));
    EXPECT_EQ(files_in(work("backup/products_complex")).size(), 1u);
}

// --- the menu -----------------------------------------------------------

TEST_F(settings_commands, menu_items_reach_their_commands_and_follow_their_editors)
{
    // With every editor present, the command items are enabled, and triggering one opens its
    // editor.
    window().enable_editor_commands();
    EXPECT_TRUE(window().materials_edge_bands_mi->isEnabled());
    dialogs_.expect_modal(mrCancel);
    window().materials_edge_bands_mi->trigger();
    EXPECT_TRUE(dialogs_.all_answered());

    // Editors that do not exist leave their items disabled.
    TfCantTypes_window* fake = fCantTypes_window;
    // A null editor global disables only the items of that editor. The global is restored at once
    // for the other checks.
    fCantTypes_window = nullptr;
    window().enable_editor_commands();
    EXPECT_FALSE(window().materials_edge_bands_mi->isEnabled());
    fCantTypes_window = fake;
    for (TMenuItem* item : {window().settings_technical_2d_mi, window().settings_technical_1d_mi,
                            window().settings_technical_general_mi, window().settings_interface_set_mi})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    // The same holds for the rectangular settings editor. The restore-defaults item needs no
    // editor and stays enabled.
    Tf_technical_settings_2D_window* rectangular = f_technical_settings_2D_window;
    f_technical_settings_2D_window = nullptr;
    window().enable_editor_commands();
    EXPECT_FALSE(window().settings_technical_2d_mi->isEnabled());
    f_technical_settings_2D_window = rectangular;
    EXPECT_TRUE(window().settings_technical_default_mi->isEnabled());
}

}  // namespace

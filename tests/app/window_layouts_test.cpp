// Every language on the main window, the technical settings and the import
// windows: no caption cut, no control over another.

#include <QFontDatabase>
#include <algorithm>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "../case_names.h"
#include "app/project_import_export_options_window.h"
#include "dialogs/technical_settings_windows.h"
#include "grids/import_data_window.h"
#include "layout_checks.h"
#include "main_window_fixture.h"
#include "translations/language_names.h"
#include "ui/menu_item.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/ui_text.h"

namespace {

// All the faults, one per line, for the failure message.
std::string listed(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& fault : faults)
        text += "\n  " + fault;
    return text;
}

// The language's English name, as a test name can carry it.
std::string layout_language_name(const ::testing::TestParamInfo<int>& info)
{
    fill_language_name_tables();
    return name_from_description(language_names_english[info.param]);
}

// A window's faults, prefixed with where they were seen. With
// KW_SCREENSHOT_DIR set, the window is saved there as a picture too.
void add_faults(QWidget& window, const std::string& where, std::vector<std::string>& faults)
{
    settle_layouts();
    if (const QByteArray folder = qgetenv("KW_SCREENSHOT_DIR"); !folder.isEmpty())
        window.grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(where) + ".png");
    for (const std::string& fault : layout_faults(window))
        faults.push_back(where + ": " + fault);
}

// Each page of the page control in turn, and the faults of the window on it.
void add_faults_of_every_page(QWidget& window, TPageControl& pages, const std::string& where,
                              std::vector<std::string>& faults)
{
    const int previous = pages.currentIndex();
    for (int i = 0; i < pages.PageCount(); ++i) {
        // A page's tab shows once there are results of its kind.
        TTabSheet* page = pages.Pages(i);
        const bool tab_was_visible = page->TabVisible();
        page->setTabVisible(true);
        pages.setCurrentIndex(i);
        settle_layouts();
        add_faults(window, where + ", page " + page->objectName().toStdString(), faults);
        page->setTabVisible(tab_was_visible);
    }
    pages.setCurrentIndex(previous);
}

}  // namespace

// The metrics below are those of the program's own fonts only when the
// offscreen platform finds them; else every caption would be measured in a
// stand-in font and the checks would prove nothing.
TEST(window_fonts, the_offscreen_platform_finds_the_installed_fonts_for_every_script)
{
    EXPECT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
    const std::pair<QFontDatabase::WritingSystem, const char*> scripts[] = {
        {QFontDatabase::Latin, "Latin"},   {QFontDatabase::Greek, "Greek"},
        {QFontDatabase::Cyrillic, "Cyrillic"}, {QFontDatabase::Arabic, "Arabic"},
        {QFontDatabase::Thai, "Thai"},     {QFontDatabase::Vietnamese, "Vietnamese"},
        {QFontDatabase::Korean, "Korean"}, {QFontDatabase::SimplifiedChinese, "Simplified Chinese"},
        {QFontDatabase::TraditionalChinese, "Traditional Chinese"},
    };
    for (const auto& [script, name] : scripts)
        EXPECT_FALSE(QFontDatabase::families(script).isEmpty()) << "no font for " << name;
}

// The checks catch each fault on a small window made to have it, and find
// nothing on its mended twin.
TEST(layout_checks, catch_a_cut_caption_an_overlap_and_a_control_past_its_parent)
{
    QWidget window;
    window.resize(400, 200);
    auto* cut_box = new QCheckBox("Kantenbänder und Schleifen", &window);
    cut_box->setGeometry(10, 10, 60, 24);
    auto* under = new QLabel("Columns", &window);
    under->setGeometry(40, 50, 80, 20);
    auto* over = new QPushButton("OK", &window);
    over->setGeometry(100, 45, 90, 30);
    auto* panel = new QWidget(&window);
    panel->setGeometry(10, 100, 100, 40);
    auto* past = new QLabel("Kerf", panel);
    past->setGeometry(60, 5, 80, 20);
    window.show();
    settle_layouts();

    const std::vector<std::string> faults = layout_faults(window);
    const auto seen = [&faults](const std::string& part) {
        return std::any_of(faults.begin(), faults.end(),
                           [&part](const std::string& fault) { return fault.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(seen("Kantenbänder und Schleifen\": its text needs")) << listed(faults);
    EXPECT_TRUE(seen("overlaps")) << listed(faults);
    EXPECT_TRUE(seen("\"Kerf\": it passes the edge")) << listed(faults);
    EXPECT_EQ(faults.size(), 3u) << listed(faults);

    cut_box->setGeometry(10, 10, cut_box->sizeHint().width(), cut_box->sizeHint().height());
    over->move(200, 45);
    past->move(10, 5);
    EXPECT_TRUE(layout_faults(window).empty()) << listed(layout_faults(window));
}

TEST(layout_checks, measure_a_group_title_and_a_wrapping_label)
{
    QWidget window;
    auto* group = new QGroupBox("Optimierungsstufe der Schnittpläne", &window);
    group->setGeometry(0, 0, 60, 60);
    auto* wrapped = new QLabel("one two three four five six seven eight nine ten", &window);
    wrapped->setWordWrap(true);
    wrapped->setGeometry(0, 100, 80, 16);
    window.resize(300, 200);
    window.show();
    settle_layouts();
    EXPECT_EQ(layout_faults(window).size(), 2u) << listed(layout_faults(window));

    group->resize(group->minimumSizeHint().expandedTo(QSize(300, 60)));
    wrapped->resize(80, wrapped->heightForWidth(80));
    EXPECT_TRUE(layout_faults(window).empty()) << listed(layout_faults(window));
}

class window_layouts : public main_window_fixture, public ::testing::WithParamInterface<int> {
protected:
    window_layouts()
    {
        fill_language_name_tables();
        load_ui_language(language_names_english[GetParam()]);
    }

    // Where a fault was seen, in this language.
    std::string in_language(const std::string& where) const
    {
        return std::string(language_names_english[GetParam()]) + ", " + where;
    }
};

// The data page and each results page, in both panel layouts, at the
// window's first size and at its smallest.
void add_main_window_faults(Tf_main_window& w, const std::string& language, std::vector<std::string>& faults)
{
    // The results pages are shown with the first results; here they are
    // looked at empty.
    w.pc_results->show();
    const struct {
        bool two_pages;
        QSize size;
        bool narrowest_data;
        const char* where;
    } views[] = {
        {true, QSize(1100, 760), false, "two pages, first size"},
        {true, QSize(0, 0), false, "two pages, smallest size"},
        {false, QSize(1100, 760), false, "side by side, first size"},
        {false, QSize(0, 0), false, "side by side, smallest size"},
        {false, QSize(1100, 760), true, "side by side, narrowest data panel"},
    };
    for (const auto& view : views) {
        const std::string where = language + ", " + view.where;
        w.settings_2_panels_mi->setChecked(view.two_pages);
        w.cbTwoPanelsClick();
        // The smallest size is the window's own minimum in this layout.
        w.resize(view.size.expandedTo(w.minimumSize()));
        settle_layouts();
        if (view.narrowest_data) {
            const int splitter_width = w.pBasicSplitter->width();
            const int data_width = w.pBasicSplitter->MinSize();
            w.pBasicSplitter->setSizes({data_width, splitter_width - data_width - w.pBasicSplitter->handleWidth()});
            settle_layouts();
        }
        if (view.two_pages) {
            w.pcMain->setCurrentWidget(w.tsData);
            add_faults(w, where + ", data", faults);
            w.pcMain->setCurrentWidget(w.tsResults);
        } else {
            add_faults(w, where, faults);
        }
        add_faults_of_every_page(w, *w.pc_results, where, faults);
        add_faults_of_every_page(w, *w.pc_statistics, where, faults);
    }
}

// Three suites, so that each runs in a process of its own within its time.
using main_window_layouts = window_layouts;
using main_window_switched_layouts = window_layouts;
using settings_and_import_layouts = window_layouts;

TEST_P(main_window_layouts, every_caption_whole_and_apart)
{
    std::vector<std::string> faults;
    add_main_window_faults(window(), in_language("opened"), faults);
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

// The language chosen from the menu while the window is open in English.
TEST_P(main_window_switched_layouts, every_caption_whole_and_apart)
{
    load_ui_language("English");
    Tf_main_window& w = window();
    settle_layouts();
    load_ui_language(language_names_english[GetParam()]);
    w.apply_language();
    std::vector<std::string> faults;
    add_main_window_faults(w, in_language("switched"), faults);
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

TEST_P(settings_and_import_layouts, technical_settings_show_every_caption_whole_and_apart)
{
    std::vector<std::string> faults;
    Tf_technical_settings_general_window general;
    general.show();
    add_faults(general, in_language("general settings"), faults);
    Tf_technical_settings_1D_window linear;
    linear.show();
    add_faults(linear, in_language("linear settings"), faults);
    Tf_technical_settings_2D_window rectangular;
    rectangular.show();
    add_faults(rectangular, in_language("rectangular settings"), faults);
    Tf_technical_settings_multi_stages_2D_window stages;
    stages.show();
    add_faults(stages, in_language("multi-stage settings"), faults);
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

TEST_P(settings_and_import_layouts, import_windows_show_every_caption_whole_and_apart)
{
    std::vector<std::string> faults;
    Tf_import_data_window table;
    table.setWindowTitle(ui_text(ui_texts.import_caption));
    table.show();
    add_faults(table, in_language("table import"), faults);
    Tf_project_import_export_options_window project;
    project.show();
    add_faults(project, in_language("project import"), faults);
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

INSTANTIATE_TEST_SUITE_P(languages, main_window_layouts, ::testing::Range(0, language_count), layout_language_name);
INSTANTIATE_TEST_SUITE_P(languages, main_window_switched_layouts, ::testing::Range(0, language_count),
                         layout_language_name);
INSTANTIATE_TEST_SUITE_P(languages, settings_and_import_layouts, ::testing::Range(0, language_count),
                         layout_language_name);

// A desktop theme may give check boxes and labels a font of their own,
// larger than the window's: the column boxes must still hold their
// captions, which are measured in the window's font.
class window_layouts_theme_fonts : public main_window_fixture {
protected:
    window_layouts_theme_fonts() : box_font_(QApplication::font("QCheckBox")), label_font_(QApplication::font("QLabel"))
    {
        fill_language_name_tables();
        QFont larger = QApplication::font();
        larger.setPointSizeF(larger.pointSizeF() * 1.3);
        QApplication::setFont(larger, "QCheckBox");
        QApplication::setFont(larger, "QLabel");
    }
    ~window_layouts_theme_fonts() override
    {
        QApplication::setFont(box_font_, "QCheckBox");
        QApplication::setFont(label_font_, "QLabel");
    }

private:
    QFont box_font_;
    QFont label_font_;
};

TEST_F(window_layouts_theme_fonts, column_boxes_hold_their_captions_in_a_larger_font)
{
    std::vector<std::string> faults;
    for (const char* language : {"Spanish", "Portuguese", "Dutch"}) {
        load_ui_language(language);
        Tf_main_window w;
        w.show();
        w.settings_2_panels_mi->setChecked(true);
        w.cbTwoPanelsClick();
        w.pcMain->setCurrentWidget(w.tsData);
        add_faults(w, std::string(language) + ", larger box font", faults);
    }
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

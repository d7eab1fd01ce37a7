// The Swedish "Tables" caption ends with a blank; the window shows it whole
// rather than trimming it on the way from the text table to the label.

#include <gtest/gtest.h>

#include <QLabel>

#include "../translations/ui_text_table_guard.h"
#include "dialogs/interface_settings_window.h"
#include "translations/ui_language.h"

namespace {

TEST(swedish_captions, the_tables_caption_is_shown_with_its_trailing_blank)
{
    ui_text_table_guard texts;
    fill_language_name_tables();
    load_ui_language("English");
    load_ui_language("Svenska");
    Tf_interface_settings_window window;
    EXPECT_EQ(window.l_font_grids->text(), QStringLiteral("Tabeller "));
}

} // namespace

#pragma once
// The text tables the windows read, filled once as start-up fills them:
// the language names and English texts.

#include "storage/project_files.h"
#include "translations/language_names.h"
#include "translations/ui_language.h"

inline void fill_program_text_tables()
{
    fill_language_name_tables();
    load_language_display_names();
    load_ui_language("English");
}

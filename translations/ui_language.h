#pragma once
// The language switch: runs the named language's loader over whatever the
// text table holds and joins the composite entries again. Start-up loads
// "English" first and then the stored language, so what that language lacks
// stays English; a later switch leaves what it lacks as the language before
// it left it. UI thread only.

#include "translations/language_names.h"

using ui_language_loader = void (*)();

// The loader of each language index. Tests put recording loaders in place
// and restore the table afterwards.
extern ui_language_loader ui_language_loaders[language_count];

// Runs the loader of the language with this native or English name ("Chinese"
// gives Chinese (Simplified)), or the English loader for any other name, an
// empty or null one included, then build_composite_ui_texts.
void load_ui_language(const char* name);

// Joins the composite entries from the current plain entries: "Angle" + " 1",
// each side + ":" + "Edge bands", "Grinding" or "Trim", "Offset" + " X" and
// " Y", "Waste" + " %" and "Cuts" + " (" + "Relative" + ")".
void build_composite_ui_texts();

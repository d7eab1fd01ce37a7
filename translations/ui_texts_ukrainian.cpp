#include "translations/ui_language_loaders.h"

// The Ukrainian texts are not in yet: every entry keeps the text it
// held, which after start-up is the English one.
void load_ui_texts_ukrainian() {}

#pragma once
// The toolkit's own texts in the interface language: the standard buttons
// of message boxes (Yes, No, Cancel, OK), the file dialogs and the titles
// the toolkit gives its dialogs. They come from the translations that Qt
// ships, loaded for the chosen language where Qt has one; the program's own
// texts never go through them and keep coming from the UI text table.
// UI thread only.

// Qt's locale name ("de", "zh_CN") of the language at this index of the
// language tables; null for English and for an index out of range.
const char* toolkit_locale_name(int language_index);

// Puts Qt's translation for the language with this native or English name
// in place of the one loaded before. English, a name not in the tables and
// a language that Qt ships no translation for leave the toolkit's texts
// English. The layout stays left to right whatever the catalogue asks.
// Returns whether a translation is now in place.
bool load_toolkit_translations(const char* language_name);

// The interface in one language: the program's own texts from the UI text
// table and the toolkit's texts above. Every switch of language goes
// through here, so that the two never part.
void load_interface_language(const char* language_name);

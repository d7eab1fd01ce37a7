#pragma once
// The text loaders of the 37 interface languages. Each writes its language's
// texts into the plain entries of the table and leaves the entries it has no
// text for, and every composite entry, as they were. Only load_ui_language
// runs them, and it joins the composite entries right after.

void load_ui_texts_afrikaans();
void load_ui_texts_albanian();
void load_ui_texts_arabic();
void load_ui_texts_bulgarian();
void load_ui_texts_chinese_simplified();
void load_ui_texts_chinese_traditional();
void load_ui_texts_croatian();
void load_ui_texts_czech();
void load_ui_texts_danish();
void load_ui_texts_dutch();
void load_ui_texts_english();
void load_ui_texts_estonian();
void load_ui_texts_farsi();
void load_ui_texts_finnish();
void load_ui_texts_french();
void load_ui_texts_german();
void load_ui_texts_greek();
void load_ui_texts_hungarian();
void load_ui_texts_indonesian();
void load_ui_texts_italian();
void load_ui_texts_korean();
void load_ui_texts_latvian();
void load_ui_texts_lithuanian();
void load_ui_texts_malaysian();
void load_ui_texts_norwegian();
void load_ui_texts_polish();
void load_ui_texts_portuguese();
void load_ui_texts_romanian();
void load_ui_texts_russian();
void load_ui_texts_slovak();
void load_ui_texts_slovenian();
void load_ui_texts_spanish();
void load_ui_texts_swedish();
void load_ui_texts_thai();
void load_ui_texts_turkish();
void load_ui_texts_ukrainian();
void load_ui_texts_vietnamese();

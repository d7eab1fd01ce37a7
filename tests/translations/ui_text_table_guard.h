#pragma once
// Tests change the global text table and the loader table; this keeps a copy
// of both and puts them back.

#include <algorithm>
#include <iterator>

#include "translations/ui_language.h"
#include "translations/ui_texts.h"

class ui_text_table_guard {
public:
    ui_text_table_guard() : texts_(ui_texts) { std::copy(std::begin(ui_language_loaders), std::end(ui_language_loaders), loaders_); }
    ~ui_text_table_guard()
    {
        ui_texts = texts_;
        std::copy(std::begin(loaders_), std::end(loaders_), ui_language_loaders);
    }
    ui_text_table_guard(const ui_text_table_guard&) = delete;
    ui_text_table_guard& operator=(const ui_text_table_guard&) = delete;

private:
    t_ui_texts texts_;
    ui_language_loader loaders_[language_count];
};

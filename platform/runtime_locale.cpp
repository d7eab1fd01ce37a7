#include "platform/runtime_locale.h"

#include <locale.h>

#include <string>

namespace {

// The locale object this thread installed last; freed when replaced and when
// the thread ends.
struct t_thread_locale {
    locale_t owned = static_cast<locale_t>(0);

    void install(locale_t locale)
    {
        uselocale(locale);
        if (owned)
            freelocale(owned);
        owned = locale == LC_GLOBAL_LOCALE ? static_cast<locale_t>(0) : locale;
    }

    ~t_thread_locale()
    {
        if (owned) {
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(owned);
        }
    }
};

thread_local t_thread_locale thread_locale;

int category_mask(int category)
{
    switch (category) {
    case LC_ALL: return LC_ALL_MASK;
    case LC_NUMERIC: return LC_NUMERIC_MASK;
    case LC_CTYPE: return LC_CTYPE_MASK;
    case LC_COLLATE: return LC_COLLATE_MASK;
    case LC_MONETARY: return LC_MONETARY_MASK;
    case LC_TIME: return LC_TIME_MASK;
    case LC_MESSAGES: return LC_MESSAGES_MASK;
    default: return 0;
    }
}

} // namespace

bool set_runtime_locale(int category, const char16_t* locale_name)
{
    const int mask = category_mask(category);
    if (mask == 0)
        return false;
    std::string name;
    for (const char16_t* p = locale_name; p && *p; ++p) {
        if (*p >= 0x80)
            return false; // locale names are ASCII
        name.push_back(static_cast<char>(*p));
    }
    if (name.empty()) {
        if (category == LC_ALL) {
            thread_locale.install(LC_GLOBAL_LOCALE);
            return true;
        }
        const char* process_name = std::setlocale(category, nullptr);
        name = process_name ? process_name : "C";
    }
    locale_t base = duplocale(uselocale(static_cast<locale_t>(0)));
    if (!base)
        return false;
    locale_t locale = newlocale(mask, name.c_str(), base);
    if (!locale) {
        freelocale(base);
        return false;
    }
    thread_locale.install(locale);
    return true;
}

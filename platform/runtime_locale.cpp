#include "platform/runtime_locale.h"

#include <locale.h>

#include <map>
#include <string>

namespace {

struct t_category {
    int category;
    int mask;
};

constexpr t_category single_categories[] = {
    {LC_CTYPE, LC_CTYPE_MASK},       {LC_NUMERIC, LC_NUMERIC_MASK}, {LC_TIME, LC_TIME_MASK},
    {LC_COLLATE, LC_COLLATE_MASK},   {LC_MONETARY, LC_MONETARY_MASK}, {LC_MESSAGES, LC_MESSAGES_MASK},
};

int category_mask(int category)
{
    if (category == LC_ALL)
        return LC_ALL_MASK;
    for (const t_category& c : single_categories)
        if (c.category == category)
            return c.mask;
    return 0;
}

// The categories this thread has switched away from the process's locale,
// and the locale object built from them. A thread with no switched category
// uses the process's locale itself, so it follows the program when that
// changes the user's locale later (start-up sets it after the data files
// have been read).
struct t_thread_locale {
    std::map<int, std::string> switched; // category -> locale name
    locale_t owned = static_cast<locale_t>(0);

    void install(locale_t locale)
    {
        uselocale(locale);
        if (owned)
            freelocale(owned);
        owned = locale == LC_GLOBAL_LOCALE ? static_cast<locale_t>(0) : locale;
    }

    // Rebuilds the thread's locale from the process's with the switched
    // categories on top; false, nothing changed, when that cannot be done.
    bool rebuild(const std::map<int, std::string>& wanted)
    {
        if (wanted.empty()) {
            install(LC_GLOBAL_LOCALE);
            switched.clear();
            return true;
        }
        locale_t locale = duplocale(LC_GLOBAL_LOCALE);
        for (const auto& [category, name] : wanted) {
            if (!locale)
                return false;
            locale_t next = newlocale(category_mask(category), name.c_str(), locale);
            if (!next) {
                freelocale(locale);
                return false;
            }
            locale = next;
        }
        if (!locale)
            return false;
        install(locale);
        switched = wanted;
        return true;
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

} // namespace

bool set_runtime_locale(int category, const char16_t* locale_name)
{
    if (category_mask(category) == 0)
        return false;
    std::string name;
    for (const char16_t* p = locale_name; p && *p; ++p) {
        if (*p >= 0x80)
            return false; // locale names are ASCII
        name.push_back(static_cast<char>(*p));
    }
    std::map<int, std::string> wanted = thread_locale.switched;
    for (const t_category& c : single_categories) {
        if (category != LC_ALL && category != c.category)
            continue;
        if (name.empty())
            wanted.erase(c.category);
        else
            wanted[c.category] = name;
    }
    return thread_locale.rebuild(wanted);
}

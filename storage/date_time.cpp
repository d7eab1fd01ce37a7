/*
 * Fills a moment from the local clock, writes it as XML and formats or parses the time stamps in
 * file names. Both formats add 1900 to the year and 1 to the month, so the text holds calendar
 * numbers, not the C library's offsets. make_timestamp_text pads each field with zeros, while
 * timestamp_suffix leads with "_" and does not pad. parse_timestamped_file_name reads the suffix
 * form back by splitting on underscores, because the unpadded fields vary in width.
 */
#include "storage/date_time.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "core/base/text_to_fractional.h"
#include "storage/number_texts.h"

void t_my_date_time::set_now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // On failure every field is zeroed, and such a moment formats with year 1900.
    if (!::localtime_r(&now, &local)) {
        clear();
        return;
    }
    year = local.tm_year;
    mon = local.tm_mon;
    mday = local.tm_mday;
    hour = local.tm_hour;
    min = local.tm_min;
    sec = local.tm_sec;
    isdst = local.tm_isdst;
}

void t_my_date_time::clear()
{
    year = mon = mday = hour = min = sec = isdst = 0;
}

void t_my_date_time::write_xml(pugi::xml_node element) const
{
    // pugi::xml_node is a handle, so appending through the captured copy changes the caller's
    // document.
    auto add = [&element](const char* name, int value) {
        element.append_child(name).text().set(std::to_string(value).c_str());
    };
    add("year", year);
    add("mon", mon);
    add("mday", mday);
    add("hour", hour);
    add("min", min);
    add("sec", sec);
    add("isdst", isdst);
}

my_w_string make_timestamp_text(const t_my_date_time& moment)
{
    char text[64];
    // For example, tm year 100 prints as 2000 and tm month 0 prints as 01.
    std::snprintf(text, sizeof text, "%d_%02d_%02d_%02d_%02d_%02d", moment.year + 1900, moment.mon + 1, moment.mday,
                  moment.hour, moment.min, moment.sec);
    return my_w_string(text);
}

my_w_string timestamp_suffix(const t_my_date_time& moment)
{
    char text[64];
    std::snprintf(text, sizeof text, "_%d_%d_%d_%d_%d_%d", moment.year + 1900, moment.mon + 1, moment.mday,
                  moment.hour, moment.min, moment.sec);
    return my_w_string(text);
}

my_w_string make_timestamp_text()
{
    // A default-constructed moment reads the clock in its constructor.
    return make_timestamp_text(t_my_date_time());
}

my_w_string timestamp_suffix_now()
{
    return timestamp_suffix(t_my_date_time());
}

bool parse_timestamped_file_name(const my_w_string& file_name, int& year, int& month, int& day, int& hour,
                                 int& minute, int& second, my_w_string& base)
{
    const std::u16string& name = file_name.str();
    // The extension starts at the last "." after the last folder separator.
    std::size_t stem_end = name.size();
    // A dot in a folder name is not taken as the extension: in "a.b/name" the slash comes last, so
    // there is none.
    const std::size_t dot = name.find_last_of(u"./");
    if (dot != std::u16string::npos && name[dot] == u'.')
        stem_end = dot;
    const std::u16string stem = name.substr(0, stem_end);

    std::size_t sixth = std::u16string::npos;
    int underscores = 0;
    // Counts underscores back from the end, so the base may hold underscores of its own:
    // "my_stock_Y_M_D_h_m_s" gives base "my_stock".
    for (std::size_t i = stem.size(); i-- > 0;) {
        if (stem[i] == u'_' && ++underscores == 6) {
            sixth = i;
            break;
        }
    }
    // Here base keeps the extension too.
    if (sixth == std::u16string::npos) {
        base = file_name;
        return false;
    }
    base = my_w_string(stem.substr(0, sixth));

    int fields[6] = {};
    std::size_t start = sixth + 1;
    for (int f = 0; f < 6; ++f) {
        // The stamp holds exactly five underscores after the sixth, so the first five fields
        // always find their end, and the last runs to the end of the stem.
        std::size_t end = f < 5 ? stem.find(u'_', start) : stem.size();
        std::u16string field = stem.substr(start, end - start);
        if (f == 5)
            field = trim_blanks_and_controls(field);
        // An empty field is no integer, although text_to_int accepts it.
        if (field.empty() || text_to_int(field.c_str(), fields[f]) != 1)
            return false;
        start = end + 1;
    }
    // The outputs are written only after all six fields have parsed.
    year = fields[0];
    month = fields[1];
    day = fields[2];
    hour = fields[3];
    minute = fields[4];
    second = fields[5];
    return true;
}

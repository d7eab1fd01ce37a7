#pragma once
// A moment of local time as the C library breaks it down, and the time
// stamps that name backup and export files.

#include <pugixml.hpp>

#include "core/base/my_w_string.h"

class t_my_date_time {
public:
    // The current local time.
    t_my_date_time() { set_now(); }
    void set_now();
    // All seven members 0.
    void clear();
    // Appends the children "year", "mon", "mday", "hour", "min", "sec" and
    // "isdst", in this order, each holding its value as a decimal integer.
    void write_xml(pugi::xml_node element) const;

    int year = 0;  // years since 1900
    int mon = 0;   // 0 for January
    int mday = 0;  // 1 to 31
    int hour = 0;
    int min = 0;
    int sec = 0;
    int isdst = 0;
};

// "2024_03_09_14_05_07": the local time with leading zeros, for offered
// file names.
my_w_string make_timestamp_text();
// "_2024_3_9_14_5_7": "_" and the local time without leading zeros, the
// suffix of backup files.
my_w_string timestamp_suffix_now();
// The same for a given moment (the two functions above use the clock).
my_w_string make_timestamp_text(const t_my_date_time& moment);
my_w_string timestamp_suffix(const t_my_date_time& moment);

// Reads a name such as "stock2d_2024_3_9_14_5_7.xml" back: base "stock2d"
// and the six fields. A name whose extension-less rest holds fewer than six
// underscores gives false and the whole name as base. A name whose six
// fields are not all integers gives false (base is the text before them,
// the numbers are left alone).
bool parse_timestamped_file_name(const my_w_string& file_name, int& year, int& month, int& day, int& hour,
                                 int& minute, int& second, my_w_string& base);

#pragma once
// The console buffer of a script run: an ordered list of lines under one
// lock. The worker appends and clears while the script runs; the window
// reads the lines once the run has ended.
//
// The lines live outside the script's heap and its memory cap, so the
// buffer has a cap of its own: it keeps the last lines whose text fits
// script_console_text_limit and counts the earlier ones it dropped; lines()
// then starts with a line saying how many. A single line longer than the
// limit keeps its beginning and ends with " (line cut)".

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

// The most text (UTF-16 code units) the console keeps.
inline constexpr std::size_t script_console_text_limit = std::size_t(1) << 22;

class t_script_console {
public:
    void append(std::u16string line);
    void clear();
    std::vector<std::u16string> lines() const;

private:
    mutable std::mutex lock_;
    std::deque<std::u16string> lines_;
    std::size_t text_size_ = 0;  // of lines_
    std::size_t dropped_ = 0;    // lines dropped since the last clear
};

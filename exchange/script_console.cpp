/*
 * Keeps a capped, locked list of console lines. append cuts an overlong line and then drops the
 * oldest lines until the new one fits. lines copies them out behind a note counting the drops.
 */
#include "exchange/script_console.h"

#include <iterator>
#include <string>

namespace {

constexpr char16_t cut_mark[] = u" (line cut)";
// The size leaves out the terminating null, so it is 11 units.
constexpr std::size_t cut_mark_size = std::size(cut_mark) - 1;

}  // namespace

void t_script_console::append(std::u16string line)
{
    // Cutting happens before the lock is taken, so the locked part holds only the list work.
    if (line.size() > script_console_text_limit) {
        std::size_t kept = script_console_text_limit - cut_mark_size;
        // Not between the two halves of a surrogate pair.
        if (line[kept - 1] >= 0xD800 && line[kept - 1] <= 0xDBFF)
            --kept;
        line.resize(kept);
        line += cut_mark;
    }
    std::lock_guard<std::mutex> guard(lock_);
    // A line of exactly the limit empties the buffer, and the empty check ends the loop once no
    // older line is left.
    while (!lines_.empty() && text_size_ + line.size() > script_console_text_limit) {
        text_size_ -= lines_.front().size();
        lines_.pop_front();
        ++dropped_;
    }
    text_size_ += line.size();
    lines_.push_back(std::move(line));
}

void t_script_console::clear()
{
    std::lock_guard<std::mutex> guard(lock_);
    lines_.clear();
    text_size_ = 0;
    dropped_ = 0;
}

std::vector<std::u16string> t_script_console::lines() const
{
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<std::u16string> all;
    all.reserve(lines_.size() + 1);
    if (dropped_ > 0) {
        const std::string note = "(" + std::to_string(dropped_) + (dropped_ == 1 ? " earlier line was" : " earlier lines were") +
                                 " dropped; the console keeps its last " + std::to_string(script_console_text_limit) +
                                 " characters)";
        // The note is ASCII, so widening it byte by byte gives its UTF-16 text.
        all.emplace_back(note.begin(), note.end());
    }
    all.insert(all.end(), lines_.begin(), lines_.end());
    return all;
}

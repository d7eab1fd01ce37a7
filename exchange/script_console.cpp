#include "exchange/script_console.h"

void t_script_console::append(std::u16string line)
{
    std::lock_guard<std::mutex> guard(lock_);
    lines_.push_back(std::move(line));
}

void t_script_console::clear()
{
    std::lock_guard<std::mutex> guard(lock_);
    lines_.clear();
}

std::vector<std::u16string> t_script_console::lines() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return lines_;
}

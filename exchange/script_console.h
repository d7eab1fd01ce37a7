#pragma once
// The console buffer of a script run: an ordered list of lines under one
// lock. The worker appends and clears while the script runs; the window
// reads the lines once the run has ended.

#include <mutex>
#include <string>
#include <vector>

class t_script_console {
public:
    void append(std::u16string line);
    void clear();
    std::vector<std::u16string> lines() const;

private:
    mutable std::mutex lock_;
    std::vector<std::u16string> lines_;
};

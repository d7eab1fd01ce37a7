#pragma once
// Runs a program as a child process held to a wall-clock time and to a size
// of its output, and gives back its output and how it ended. The program is
// started without a shell (the arguments are passed as they are, never as a
// command text), in a process group of its own, with its signals at their
// defaults and none blocked; its standard input and error are /dev/null and
// it gets no descriptor of this process but the pipe of its standard
// output. Whatever limits the program sets on itself are its own affair.
//
// The child is owned from the moment it starts: on every way out, an
// exception included, it and its group are killed if still running, and it
// is reaped. Where the system offers process descriptors (Linux pidfd), the
// child is signalled, waited for and reaped through one, so that a number
// freed by another reaper and given to another process is never signalled;
// the group, which only a number reaches, is signalled only while the child
// is known to hold that number. Without them, the group and the child are
// killed by their number.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// What became of one run.
struct t_child_run {
    std::string start_error;  // not started, and why (the system's message)
    bool timed_out = false;   // killed at the wall-clock limit
    bool too_large = false;   // killed when its output went over the size
    bool lost = false;        // its end was not seen (reaped elsewhere)
    int status = 0;           // as waitpid gives it, when none of the above
    std::string output;       // what it wrote, up to the end or the kill
};

// arguments[0] is the program's path; a path that is not absolute is not
// looked up anywhere and does not start.
t_child_run run_limited_child(const std::vector<std::string>& arguments, std::chrono::milliseconds wall_time,
                              std::size_t max_output_bytes);

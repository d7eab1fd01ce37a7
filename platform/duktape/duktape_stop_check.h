#pragma once
// What the script engine's heap carries as its user data: the stop request
// of the run that uses it, the heap's memory bookkeeping and, for tests, an
// allocation budget.
//
// The engine is built with an execution-timeout check: while a script runs
// it counts instructions and, every so often, calls kw_duktape_stop_check
// with the heap's user data. A true answer makes the engine raise a
// RangeError inside the script, which ends the evaluation like any uncaught
// error. Setting stop_requested from any thread therefore stops the script
// at its next check; native code that waits (an alert box) must look at the
// flag itself.
//
// That check runs between byte codes only. A script can spend minutes
// inside one built-in function (a regular expression that backtracks, a
// join or a repeat building a huge string), so two more ways in reach the
// built-ins while the script runs under t_script_heap_limits:
// - the engine's native stack check, made at every call and at every step
//   of the regular-expression matcher's recursion, asks
//   kw_duktape_native_stop_check and, once the stop was requested, raises
//   the same RangeError as the execution-timeout check;
// - the heap's memory functions refuse what would take the heap past
//   script_heap_memory_cap and, after a stop request, anything beyond a
//   small allowance, so a built-in that builds a long result fails at its
//   next allocation with the engine's "alloc failed" RangeError;
// - the engine's byte comparison (kw_duktape_memcmp) answers "different"
//   at once for a comparison of script_stop_comparison_length bytes or
//   more once the stop was requested. A string search (indexOf,
//   lastIndexOf, includes, split, replace with a string) compares its
//   needle at every place of the text and neither allocates nor calls on
//   the way: with a 64 KiB needle in 16 MiB that is about a minute. After
//   the stop the search runs to the end of the text at once and finds
//   nothing; the script then ends at its next check. Its results from
//   then on are wrong, so a run that was asked to stop is reported as
//   stopped whatever the script did after (script_bridge.h).

#include <atomic>
#include <cstddef>

// The most memory a script's heap may hold while the script runs. The job's
// data is a few megabytes at most; a script that asks for more than this
// gets the engine's out-of-memory error, which ends it (or which it
// catches), and the program goes on.
inline constexpr std::size_t script_heap_memory_cap = std::size_t(256) << 20;

// Once a stop is requested the heap may grow only this much beyond its
// size at that moment: room for the error that ends the script, too little
// for a built-in to go on building its result.
inline constexpr std::size_t script_heap_stop_allowance = std::size_t(1) << 20;

// After a stop request, byte comparisons at least this long answer at once.
// Shorter ones are answered truly: they keep the engine's own short keys
// exact, and a search with a shorter needle costs at most this many byte
// compares per place of a text within the memory cap.
inline constexpr std::size_t script_stop_comparison_length = 64;

struct t_script_heap_data {
    std::atomic<bool> stop_requested{false};

    // Bytes the engine holds through the heap's memory functions, and the
    // most it held. Only the thread that uses the heap touches them; others
    // read them after it ended.
    std::size_t bytes_in_use = 0;
    std::size_t peak_bytes = 0;

    // Set by t_script_heap_limits: the limits hold only while a script or
    // the report of its end runs.
    bool limits_armed = false;
    // While true, the heap may grow at most script_heap_stop_allowance
    // beyond growth_base: from the moment the memory functions first see
    // the stop request, and while the end of a script is reported.
    bool growth_capped = false;
    std::size_t growth_base = 0;
    // While the end is reported the cap itself is lifted: the script may
    // have left the heap right at it, and the report needs a little room.
    bool cap_lifted = false;

    // Test knobs: once armed, only allocations_left more allocations
    // succeed, as if memory ran out. Only the thread that uses the heap
    // touches them.
    bool allocation_budget_armed = false;
    std::size_t allocations_left = 0;
};

// While one lives, the calling thread runs code of data's heap. For the
// script itself the memory cap and the stop allowance hold, and a stop
// request reaches the engine's native checks. For the report of how it
// ended (the error's string, which a thrown object's own toString may
// make) the heap may grow by the allowance beyond its size at the start of
// the report, even past the cap, so that the line can be made but a
// runaway toString is held; the native checks stay quiet there, since
// after a stop they would refuse even the error's own toString. Scopes
// nest; each restores what it found.
class t_script_heap_limits {
public:
    enum class t_purpose { script, report };
    explicit t_script_heap_limits(t_script_heap_data& data, t_purpose purpose = t_purpose::script);
    ~t_script_heap_limits();
    t_script_heap_limits(const t_script_heap_limits&) = delete;
    t_script_heap_limits& operator=(const t_script_heap_limits&) = delete;

private:
    t_script_heap_data& data_;
    t_script_heap_data* outer_;
    bool outer_armed_;
    bool outer_growth_capped_;
    std::size_t outer_growth_base_;
    bool outer_cap_lifted_;
};

// Called by the engine with the heap's user data (a t_script_heap_data, or
// null); true (non-zero) when the run was asked to stop.
extern "C" int kw_duktape_stop_check(void* heap_udata);

// Called by the engine's native stack check, which knows no heap: true
// when the heap whose limits the calling thread runs under was asked to
// stop.
extern "C" int kw_duktape_native_stop_check(void);

// The engine's memcmp: the standard one, except that on a thread running
// a stopped script a comparison of script_stop_comparison_length bytes or
// more answers "different" (1) at once.
extern "C" int kw_duktape_memcmp(const void* a, const void* b, std::size_t length);

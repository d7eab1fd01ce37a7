#pragma once
// What the script engine's heap carries as its user data: the stop request
// of the run that uses it and, for tests, an allocation budget.
//
// The engine is built with an execution-timeout check: while a script runs
// it counts instructions and, every so often, calls kw_duktape_stop_check
// with the heap's user data. A true answer makes the engine raise a
// RangeError inside the script, which ends the evaluation like any uncaught
// error. Setting stop_requested from any thread therefore stops the script
// at its next check; native code that waits (an alert box) must look at the
// flag itself.

#include <atomic>
#include <cstddef>

struct t_script_heap_data {
    std::atomic<bool> stop_requested{false};
    // Test knobs, read when the heap is made: counting memory functions,
    // which, once armed, let only allocations_left more allocations succeed,
    // as if memory ran out. Only the thread that uses the heap touches them.
    bool counting_allocator = false;
    bool allocation_budget_armed = false;
    std::size_t allocations_left = 0;
};

// Called by the engine with the heap's user data (a t_script_heap_data, or
// null); true (non-zero) when the run was asked to stop.
extern "C" int kw_duktape_stop_check(void* heap_udata);

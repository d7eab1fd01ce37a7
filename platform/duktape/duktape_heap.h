#pragma once
// Making and ending script engine heaps. A heap is made with our own memory
// functions, which keep the user data's bookkeeping and enforce its limits
// (duktape_stop_check.h), and with our own fatal-error handler. Without user
// data the engine's default memory functions serve it.
//
// Every script call of the program runs inside a protected call, so the
// engine reaches that handler only through an inner failure of its own,
// after which nothing can go on safely. The handler writes the message to
// the standard error stream before the program ends, so such an end is
// never silent.

#include <duktape.h>

#include "platform/duktape/duktape_stop_check.h"

// A new heap whose user data is data (which must outlive the heap); null
// when the engine could not make one.
duk_context* create_script_heap(t_script_heap_data* data);
// Destroys the heap. One made with user data is destroyed with its stop
// request set and under the script's limits (t_script_heap_limits), since
// the engine runs the script's pending finalizers first: they end at once
// instead of holding the calling thread or filling memory.
void destroy_script_heap(duk_context* heap);

// The handler itself, for tests: records msg and ends the program.
[[noreturn]] void script_fatal_handler(void* heap_udata, const char* msg);

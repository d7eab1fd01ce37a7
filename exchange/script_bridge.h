#pragma once
// What a script extension sees, and the work of the thread that runs it.
//
// The globals, in this order: alert, console (log, error, warning, info,
// clear), version ("3.0"), then the job's copies made by
// build_script_globals, then require with Duktape.modSearch. Console lines
// go into the run's console buffer; alert goes through the run to the UI
// thread.
//
// Everything the worker asks of the engine runs inside protected calls:
// a failure while the globals are built (memory running out, say), a
// syntax error, an uncaught throw, a refused module, the heap's memory cap
// (script_heap_memory_cap) or a stop all end the run with the error's
// string as the last console line. A run asked to stop before it ended
// ends with the stop's own line, whatever the script did after the request
// (a search cut short by the stop finds nothing, and the script may have
// thrown a verdict of its own about it). The engine's fatal handler is
// left for failures inside the engine itself.

#include <duktape.h>

#include <string>
#include <string_view>

class t_script_run;

// The worker's body: builds the globals, evaluates run.script as eval code
// without a file name and reports an uncaught error to the console.
void run_extension_script(t_script_run& run);

// Registers every global of the run's heap; raises an engine error on
// failure, so it runs inside a protected call.
void register_script_globals(duk_context* ctx, t_script_run& run);

// The editor's text as the engine gets it: lines split at CR, LF or CR LF
// and joined with LF, ending with the last line that is not empty
// (trailing empty lines are dropped and no LF follows the last line, so an
// error at the end of the text names the text's own last line; an empty
// text stays empty), in the engine's encoding. Lines of any length stay
// whole.
std::string join_script_lines(std::u16string_view text);

// The demonstration that a new extensions folder starts with: it prints
// every key of every global under a heading per global.
const char* default_extension_script();

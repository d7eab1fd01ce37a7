#pragma once
// The scripts' require: a small CommonJS module loader of our own, in the
// manner of the engine's optional module extra, which the packaged engine
// lacks.
//
// An id is made of terms separated by "/". An id whose first term is "."
// or ".." is resolved against the id of the module that requires it; any
// other id counts from the top level. "." terms are dropped, ".." drops
// the term before it. An absolute id, an empty term or a climb above the
// top level is refused with an error raised in the script.
//
// Duktape.modLoaded caches each module object under its resolved id and
// holds it before the module's code runs, so a cycle of requires ends with
// the partly filled exports. Duktape.modSearch(id, require, exports,
// module) is called for a module not yet cached; the source it returns runs
// as a function of (require, exports, module) with the id as its file
// name, and require returns module.exports. A failure anywhere removes the
// cache entry and raises the error in the script.
//
// Our modSearch reads the file of the resolved id, exactly as given (no
// extension is added), from the modules folder, whole and in binary. A
// file that cannot be read, that is not UTF-8, or that lies outside the
// folder once links are followed, is refused with an error in the script.
// Scripts get no other way to files.

#include <duktape.h>

#include <string>

// Resolves requested against the id of the requiring module (empty for
// the main script). True with the resolved id, or false with the message
// of the error to raise.
bool resolve_module_id(const std::string& parent_id, const std::string& requested, std::string& resolved,
                       std::string& error);

// The file of a resolved id: true with the path of the file to read, which
// lies in folder (a path ending with "/") once every link is followed, or
// false with the message of the error to raise.
bool locate_module_file(const std::string& folder, const std::string& id, std::string& path, std::string& error);

// Gives the heap's global object require, and Duktape.modLoaded and
// Duktape.modSearch, reading modules from folder (which must outlive the
// heap's use). Raises an engine error on failure: call it inside a
// protected call.
void install_script_module_loader(duk_context* ctx, const std::string* folder);

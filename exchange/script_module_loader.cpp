/*
 * Gives scripts a CommonJS require whose resolution, file lookup and reading run in C++ helpers
 * that only push strings onto the value stack. Each require function is made by push_require_for
 * and carries the requiring id as its "id" property. require_native resolves the requested id and
 * returns a cached entry from Duktape.modLoaded, or else builds exports and module, caches them
 * and runs load_module under a safe call. load_module asks Duktape.modSearch for the source and
 * runs it wrapped. mod_search_native finds and reads the file under the folder pointer that
 * install_script_module_loader leaves in the global stash.
 */
#include "exchange/script_module_loader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/base/string_functions.h"
#include "exchange/script_text_encoding.h"

namespace {

// Kept in the heap's stash, which scripts cannot reach.
constexpr const char* folder_stash_key = "kw_modules_folder";

// Splits on every "/" and keeps empty terms, so that callers can refuse them. For example, "a/b"
// gives ["a", "b"], "a//b" gives ["a", "", "b"], "a/" gives ["a", ""], and "" gives [""].
std::vector<std::string> split_terms(const std::string& id)
{
    std::vector<std::string> terms;
    std::string term;
    for (const char c : id) {
        if (c == '/') {
            terms.push_back(term);
            term.clear();
        } else {
            term.push_back(c);
        }
    }
    terms.push_back(term);
    return terms;
}

// Gives null when no pointer was stored, which push_module_source turns into an error message.
// Both pops restore the stack, so the caller sees only the returned pointer.
const std::string* modules_folder(duk_context* ctx)
{
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, folder_stash_key);
    const auto* folder = static_cast<const std::string*>(duk_get_pointer(ctx, -1));
    duk_pop_2(ctx);
    return folder;
}

// The C++ work of a native function runs in these helpers, which leave
// their result or error text on the value stack: the engine raises errors
// by a long jump, which must never pass over a live C++ object.
bool push_resolution(duk_context* ctx, const char* parent, duk_size_t parent_length, const char* requested,
                     duk_size_t requested_length)
{
    // Whichever string is pushed, the caller reads it back from the top of the stack as the
    // resolved id or as the error message.
    std::string resolved;
    std::string error;
    const bool ok = resolve_module_id(std::string(parent, parent_length), std::string(requested, requested_length),
                                      resolved, error);
    const std::string& text = ok ? resolved : error;
    duk_push_lstring(ctx, text.data(), text.size());
    return ok;
}

// out holds the source on success and the message on failure. The file is located first, so an
// unknown id never opens anything.
bool read_module_source(const std::string& folder, const std::string& id, std::string& out)
{
    std::string path;
    if (!locate_module_file(folder, id, path, out))
        return false;
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A read that stops at end of file leaves eof set and counts as success. Any other failure of
    // the stream is refused.
    if (!file.good() && !file.eof()) {
        out = "Cannot read module: " + id;
        return false;
    }
    std::u16string text;
    // Strict decoding refuses bytes that are not well-formed UTF-8. The source then goes to the
    // engine as CESU-8, like every other text handed to it.
    if (!utf16_from_strict_utf8(bytes, text)) {
        out = "Module is not UTF-8 text: " + id;
        return false;
    }
    out = cesu8_from_utf16(text);
    return true;
}

bool push_module_source(duk_context* ctx, const std::string* folder, const char* id, duk_size_t id_length)
{
    std::string out;
    bool ok = false;
    if (folder == nullptr) {
        out = "Modules cannot be loaded here";
    } else {
        // Any std::exception thrown while reading becomes a message here, so no C++ exception
        // passes out through the engine's frames.
        try {
            ok = read_module_source(*folder, std::string(id, id_length), out);
        } catch (const std::exception&) {
            out = "Cannot read module: " + std::string(id, id_length);
        }
    }
    duk_push_lstring(ctx, out.data(), out.size());
    return ok;
}

duk_ret_t require_native(duk_context* ctx);

// Pushes a require function that resolves against the id at index.
void push_require_for(duk_context* ctx, duk_idx_t id_index)
{
    // The index is made absolute before anything is pushed. A relative index such as -1 would
    // otherwise point at the new function after the push rather than at the id.
    id_index = duk_normalize_index(ctx, id_index);
    duk_push_c_function(ctx, require_native, 1);
    duk_dup(ctx, id_index);
    duk_put_prop_string(ctx, -2, "id");
}

// [Duktape id require exports module] on top → runs modSearch and the
// source. A safe call shares its caller's frame, so the indexes count
// from the arguments' base.
duk_ret_t load_module(duk_context* ctx, void* udata)
{
    (void)udata;
    // The safe call was given five arguments, so they are the top five values, whatever lies below
    // them in the shared frame.
    const duk_idx_t base = duk_get_top(ctx) - 5;
    const duk_idx_t duktape = base;
    const duk_idx_t id = base + 1;
    const duk_idx_t require = base + 2;
    const duk_idx_t exports = base + 3;
    const duk_idx_t module = base + 4;
    duk_get_prop_string(ctx, duktape, "modSearch");
    if (!duk_is_callable(ctx, -1))
        return duk_error(ctx, DUK_ERR_TYPE_ERROR, "Duktape.modSearch is not a function");
    duk_dup(ctx, id);
    duk_dup(ctx, require);
    duk_dup(ctx, exports);
    duk_dup(ctx, module);
    // modSearch gets (id, require, exports, module), and its one result stays on top of the stack
    // for the checks below.
    duk_call(ctx, 4);
    if (duk_is_string(ctx, -1)) {
        // Wraps the source as a function expression. The newline before "})" keeps a trailing line
        // comment in the source from swallowing the closing brace.
        duk_push_string(ctx, "(function(require,exports,module){");
        duk_dup(ctx, -2);
        duk_push_string(ctx, "\n})");
        duk_concat(ctx, 3);
        duk_dup(ctx, id);
        // Compiles in eval mode with the id as the file name. Calling the compiled code yields the
        // wrapper function.
        duk_compile(ctx, DUK_COMPILE_EVAL);
        duk_call(ctx, 0);
        duk_dup(ctx, exports);
        duk_dup(ctx, require);
        duk_dup(ctx, exports);
        duk_dup(ctx, module);
        // Calls the wrapper with exports as this and (require, exports, module) as arguments. Its
        // return value is ignored, because the result is read from module.exports.
        duk_call_method(ctx, 3);
    } else if (!duk_is_undefined(ctx, -1)) {
        return duk_error(ctx, DUK_ERR_TYPE_ERROR, "Duktape.modSearch returned neither source text nor nothing");
    }
    return 0;
}

duk_ret_t require_native(duk_context* ctx)
{
    duk_size_t requested_length = 0;
    // A non-string argument makes the engine raise a TypeError before any C++ work is done.
    const char* requested = duk_require_lstring(ctx, 0, &requested_length);
    duk_push_current_function(ctx);
    duk_get_prop_string(ctx, -1, "id");
    duk_size_t parent_length = 0;
    // The parent id is the "id" stored on this require function, or "" when it is missing. The
    // top-level require carries "" anyway.
    const char* parent = duk_get_lstring_default(ctx, -1, &parent_length, "", 0);
    if (!push_resolution(ctx, parent, parent_length, requested, requested_length))
        return duk_error(ctx, DUK_ERR_TYPE_ERROR, "%s", duk_get_string(ctx, -1));
    const duk_idx_t id = duk_get_top_index(ctx);

    duk_get_global_string(ctx, "Duktape");
    const duk_idx_t duktape = duk_get_top_index(ctx);
    duk_get_prop_string(ctx, duktape, "modLoaded");
    const duk_idx_t loaded = duk_get_top_index(ctx);
    if (!duk_is_object(ctx, loaded))
        return duk_error(ctx, DUK_ERR_TYPE_ERROR, "Duktape.modLoaded is not an object");
    duk_dup(ctx, id);
    // Finding the key means the module is cached, even if it is still loading. In that case its
    // current exports are returned, which is how a cycle ends with partly filled exports.
    if (duk_get_prop(ctx, loaded)) {
        duk_get_prop_string(ctx, -1, "exports");
        return 1;
    }
    // Drops the undefined left by the failed lookup before the module objects are built.
    duk_pop(ctx);

    duk_push_object(ctx);
    const duk_idx_t exports = duk_get_top_index(ctx);
    duk_push_object(ctx);
    const duk_idx_t module = duk_get_top_index(ctx);
    duk_dup(ctx, exports);
    duk_put_prop_string(ctx, module, "exports");
    duk_dup(ctx, id);
    duk_put_prop_string(ctx, module, "id");
    // The module gets its own require bound to its resolved id, so relative ids inside it count
    // from its folder.
    push_require_for(ctx, id);
    const duk_idx_t require = duk_get_top_index(ctx);

    // Cached before its code runs, so that a cycle finds it.
    duk_dup(ctx, id);
    duk_dup(ctx, module);
    duk_put_prop(ctx, loaded);

    duk_dup(ctx, duktape);
    duk_dup(ctx, id);
    duk_dup(ctx, require);
    duk_dup(ctx, exports);
    duk_dup(ctx, module);
    // If loading fails, the cache entry is removed so that a later require tries again. The error
    // value is then rethrown unchanged.
    if (duk_safe_call(ctx, load_module, nullptr, 5, 1) != DUK_EXEC_SUCCESS) {
        duk_dup(ctx, id);
        duk_del_prop(ctx, loaded);
        return duk_throw(ctx);
    }
    duk_pop(ctx);
    // Reads exports again from module, so a module that replaces module.exports is returned with
    // its replacement.
    duk_get_prop_string(ctx, module, "exports");
    return 1;
}

duk_ret_t mod_search_native(duk_context* ctx)
{
    duk_size_t id_length = 0;
    const char* id = duk_require_lstring(ctx, 0, &id_length);
    // Only the id argument is used. The search raises its error with the pushed message, and on
    // success it returns the source text.
    if (!push_module_source(ctx, modules_folder(ctx), id, id_length))
        return duk_error(ctx, DUK_ERR_ERROR, "%s", duk_get_string(ctx, -1));
    return 1;
}

}  // namespace

bool resolve_module_id(const std::string& parent_id, const std::string& requested, std::string& resolved,
                       std::string& error)
{
    // An empty id or one containing a NUL byte is refused before anything is split.
    if (requested.empty() || requested.find('\0') != std::string::npos) {
        error = "Invalid module id: " + requested;
        return false;
    }
    if (requested.front() == '/') {
        error = "Absolute module ids are refused: " + requested;
        return false;
    }
    std::vector<std::string> terms = split_terms(requested);
    std::vector<std::string> path;
    // A relative id starts from the parent's terms without the parent's own last term. From the
    // main script the start is empty, so a leading ".." fails below.
    if (terms.front() == "." || terms.front() == "..") {
        // Relative: from the folder of the requiring module.
        if (!parent_id.empty()) {
            path = split_terms(parent_id);
            path.pop_back();
        }
    }
    // Worked example: parent "lib/util/x" with "../y" starts from [lib, util]. The ".." pops
    // "util", and "y" is pushed, giving "lib/y". For a top-level id, "a/../b" gives "b", while
    // "a/.." is refused because ".." is the last term.
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const std::string& term = terms[i];
        if (term.empty()) {
            error = "Invalid module id: " + requested;
            return false;
        }
        if (term == ".") {
            // A trailing "." or ".." is refused, so every resolved id ends in a name.
            if (i + 1 == terms.size()) {
                error = "Invalid module id: " + requested;
                return false;
            }
            continue;
        }
        if (term == "..") {
            if (path.empty() || i + 1 == terms.size()) {
                error = path.empty() ? "Module id climbs above the extensions folder: " + requested
                                     : "Invalid module id: " + requested;
                return false;
            }
            path.pop_back();
            continue;
        }
        path.push_back(term);
    }
    resolved.clear();
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0)
            resolved += '/';
        resolved += path[i];
    }
    return true;
}

bool locate_module_file(const std::string& folder, const std::string& id, std::string& path, std::string& error)
{
    namespace fs = std::filesystem;
    // The id is in the engine's encoding; the file system wants UTF-8.
    const std::string name = utf8_from_utf16(utf16_from_cesu8(id));
    std::error_code failure;
    const fs::path base = fs::canonical(fs::path(folder), failure);
    if (failure) {
        error = "Cannot find module: " + id;
        return false;
    }
    // canonical follows every link and fails for a missing file. Refusing anything that is not a
    // regular file also rejects folders.
    const fs::path target = fs::canonical(base / fs::path(name), failure);
    if (failure || !fs::is_regular_file(target, failure)) {
        error = "Cannot find module: " + id;
        return false;
    }
    // The check is made on the resolved path. For example, with base /x/mods and target
    // /x/other/a.js, the relative path is ../other/a.js and is refused. An empty relative path
    // also means the target is outside the folder.
    const fs::path inside = target.lexically_relative(base);
    if (inside.empty() || *inside.begin() == "..") {
        error = "Module lies outside the extensions folder: " + id;
        return false;
    }
    path = target.string();
    return true;
}

void install_script_module_loader(duk_context* ctx, const std::string* folder)
{
    duk_push_global_stash(ctx);
    // The pointer is stored without being copied, so folder must stay alive for as long as the
    // heap can search. The const_cast exists only because the engine takes a non-const pointer.
    duk_push_pointer(ctx, const_cast<std::string*>(folder));
    duk_put_prop_string(ctx, -2, folder_stash_key);
    duk_pop(ctx);

    duk_get_global_string(ctx, "Duktape");
    duk_push_object(ctx);
    // Replaces any existing modLoaded with a fresh empty cache.
    duk_put_prop_string(ctx, -2, "modLoaded");
    duk_push_c_function(ctx, mod_search_native, 4);
    duk_put_prop_string(ctx, -2, "modSearch");
    duk_pop(ctx);

    // The top-level require is bound to the id "", so a relative id from the main script resolves
    // from the top level. The final pop removes that "" string.
    duk_push_string(ctx, "");
    push_require_for(ctx, -1);
    duk_put_global_string(ctx, "require");
    duk_pop(ctx);
}

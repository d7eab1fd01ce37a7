#include "exchange/script_bridge.h"

#include <algorithm>

#include "exchange/script_module_loader.h"
#include "exchange/script_run.h"
#include "exchange/script_text_encoding.h"

namespace {

constexpr const char* run_stash_key = "kw_run";

enum console_kind : duk_int_t { console_log, console_error, console_warning, console_info };

t_script_run& run_of(duk_context* ctx)
{
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, run_stash_key);
    auto* run = static_cast<t_script_run*>(duk_get_pointer(ctx, -1));
    duk_pop_2(ctx);
    return *run;
}

// Every argument as a string, joined with one blank; none gives "".
void push_joined_arguments(duk_context* ctx)
{
    const duk_idx_t count = duk_get_top(ctx);
    duk_push_string(ctx, " ");
    duk_insert(ctx, 0);
    duk_join(ctx, count);
}

const char16_t* prefix_of(duk_int_t kind)
{
    switch (kind) {
    case console_error:
        return u"Error: ";
    case console_warning:
        return u"Warning: ";
    case console_info:
        return u"Info: ";
    default:
        return u"";
    }
}

// C++ work of the natives, kept out of their frames: the engine raises its
// errors by a long jump, which must not pass over a live C++ object.
bool append_console_line(t_script_run& run, const char16_t* prefix, const char* bytes, duk_size_t length)
{
    // The console keeps no more of a line than its limit; a line of the
    // engine's size would first be converted whole, outside the heap's cap.
    // A character takes at most three bytes, so the console still sees that
    // the line was longer.
    length = std::min<duk_size_t>(length, 3 * (script_console_text_limit + 1));
    try {
        run.console.append(std::u16string(prefix) + utf16_from_cesu8(std::string_view(bytes, length)));
        return true;
    } catch (...) {
        return false;
    }
}

bool hand_alert_over(t_script_run& run, const char* bytes, duk_size_t length)
{
    try {
        run.alert(utf16_from_cesu8(std::string_view(bytes, length)));
        return true;
    } catch (...) {
        return false;
    }
}

duk_ret_t console_write(duk_context* ctx)
{
    const duk_int_t kind = duk_get_current_magic(ctx);
    push_joined_arguments(ctx);
    duk_size_t length = 0;
    const char* bytes = duk_get_lstring(ctx, -1, &length);
    if (!append_console_line(run_of(ctx), prefix_of(kind), bytes, length))
        return DUK_RET_RANGE_ERROR;
    return 0;
}

duk_ret_t console_clear(duk_context* ctx)
{
    run_of(ctx).console.clear();
    return 0;
}

duk_ret_t alert_native(duk_context* ctx)
{
    push_joined_arguments(ctx);
    duk_size_t length = 0;
    const char* bytes = duk_get_lstring(ctx, -1, &length);
    if (!hand_alert_over(run_of(ctx), bytes, length))
        return DUK_RET_RANGE_ERROR;
    return 0;
}

void push_value(duk_context* ctx, const t_script_value& value)
{
    switch (value.what()) {
    case t_script_value::kind::text:
        duk_push_lstring(ctx, value.engine_text().data(), value.engine_text().size());
        return;
    case t_script_value::kind::number:
        duk_push_number(ctx, value.number_value());
        return;
    case t_script_value::kind::object:
        duk_push_object(ctx);
        for (const auto& member : value.members()) {
            push_value(ctx, member.second);
            duk_put_prop_lstring(ctx, -2, member.first.data(), member.first.size());
        }
        return;
    case t_script_value::kind::array: {
        duk_push_array(ctx);
        duk_uarridx_t index = 0;
        for (const auto& item : value.items()) {
            push_value(ctx, item);
            duk_put_prop_index(ctx, -2, index++);
        }
        return;
    }
    }
}

void put_function(duk_context* ctx, duk_c_function function, duk_int_t magic, const char* name)
{
    duk_push_c_function(ctx, function, DUK_VARARGS);
    duk_set_magic(ctx, -1, magic);
    duk_put_prop_string(ctx, -2, name);
}

duk_ret_t prepare_run(duk_context* ctx, void* udata)
{
    auto& run = *static_cast<t_script_run*>(udata);
    if (run.globals_allocation_budget) {
        run.heap_data().allocations_left = *run.globals_allocation_budget;
        run.heap_data().allocation_budget_armed = true;
    }
    duk_push_global_stash(ctx);
    duk_push_pointer(ctx, &run);
    duk_put_prop_string(ctx, -2, run_stash_key);
    duk_pop(ctx);
    register_script_globals(ctx, run);
    install_script_module_loader(ctx, &run.modules_folder);
    return 0;
}

duk_ret_t push_stop_error(duk_context* ctx, void* udata)
{
    (void)udata;
    duk_push_error_object(ctx, DUK_ERR_RANGE_ERROR, "execution timeout");
    return 1;
}

void report_error(t_script_run& run, duk_context* ctx)
{
    duk_size_t length = 0;
    const char* bytes = duk_safe_to_lstring(ctx, -1, &length);
    append_console_line(run, u"", bytes, length);
}

}  // namespace

void register_script_globals(duk_context* ctx, t_script_run& run)
{
    duk_push_global_object(ctx);
    duk_push_c_function(ctx, alert_native, DUK_VARARGS);
    duk_put_prop_string(ctx, -2, "alert");

    duk_push_object(ctx);
    put_function(ctx, console_write, console_log, "log");
    put_function(ctx, console_write, console_error, "error");
    put_function(ctx, console_write, console_warning, "warning");
    put_function(ctx, console_write, console_info, "info");
    put_function(ctx, console_clear, 0, "clear");
    duk_put_prop_string(ctx, -2, "console");

    duk_push_string(ctx, "3.0");
    duk_put_prop_string(ctx, -2, "version");

    for (const auto& global : run.globals) {
        push_value(ctx, global.second);
        duk_put_prop_lstring(ctx, -2, global.first.data(), global.first.size());
    }
    duk_pop(ctx);
}

void run_extension_script(t_script_run& run)
{
    duk_context* ctx = run.heap();
    if (ctx == nullptr)
        return;
    bool failed = false;
    {
        const t_script_heap_limits limits(run.heap_data());
        if (duk_safe_call(ctx, prepare_run, &run, 0, 1) != DUK_EXEC_SUCCESS) {
            failed = true;
        } else {
            duk_pop(ctx);
            run.heap_data().allocation_budget_armed = false;
            failed = duk_peval_lstring(ctx, run.script.data(), run.script.size()) != 0;
        }
    }
    // Once the stop was requested nothing the script did is its result: a
    // search cut short found nothing, equal long strings compared different
    // and allocations past the allowance failed, and the script may have
    // turned any of these into a verdict of its own, thrown or not. The run
    // ends as stopped, with the stop's own line.
    const bool stopped = run.stop_requested();
    if (failed || stopped) {
        // A script stopped or out of memory still gets its error line: the
        // report has room of its own above what the script left.
        const t_script_heap_limits limits(run.heap_data(), t_script_heap_limits::t_purpose::report);
        // Memory may have been made to run out; the stop's error and the
        // report both need some.
        run.heap_data().allocation_budget_armed = false;
        if (stopped) {
            duk_pop(ctx);
            duk_safe_call(ctx, push_stop_error, nullptr, 0, 1);
        }
        report_error(run, ctx);
    }
    duk_pop(ctx);
}

std::string join_script_lines(std::u16string_view text)
{
    std::u16string joined;
    joined.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r') {
            joined.push_back(u'\n');
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            joined.push_back(c);
        }
    }
    // Empty lines at the end mean nothing to the script and are dropped.
    // No line end follows the last line either: the engine counts one more
    // line after it, and an error at the end of the text would name a line
    // the user cannot find.
    while (!joined.empty() && joined.back() == u'\n')
        joined.pop_back();
    return cesu8_from_utf16(joined);
}

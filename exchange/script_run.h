#pragma once
// One run of a script extension and the worker thread that performs it.
//
// The window fills the record (script text, globals copied from the job,
// the modules folder and the alert callbacks), makes the heap, and starts
// the worker. The worker builds the script's globals, evaluates the script
// and ends; everything it reports goes into the console buffer. The window
// notices the end with has_ended or wait_for_end (from its timer), then
// reads the console and destroys the heap - never while the worker runs.
//
// Stopping: request_stop sets the heap's stop request, which the engine's
// execution-timeout check reads, so a running script ends at the next check
// with the engine's timeout error as its last console line. A script busy
// inside a built-in function ends too, at the engine's next native check or
// allocation (duktape_stop_check.h), so closing the window never waits
// long. A script that waits in alert is woken at once, and once a stop is
// requested alert returns without showing anything.
//
// Alerts: the worker never touches a widget. Its alert puts the text into
// the record, calls alert_waiting (on the worker thread; the window turns
// it into a queued call) and waits; the UI thread calls serve_alert, which
// shows the box through show_alert and then lets the worker go on. A UI
// thread that waits for the worker (finish) serves alerts meanwhile, so
// nothing ever waits for itself.

#include <duktape.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "exchange/script_console.h"
#include "exchange/script_globals.h"
#include "platform/duktape/duktape_stop_check.h"

class t_script_run {
public:
    t_script_run() = default;
    // Stops the script and waits for the worker (serving alerts), then
    // destroys the heap.
    ~t_script_run();
    t_script_run(const t_script_run&) = delete;
    t_script_run& operator=(const t_script_run&) = delete;

    // Filled by the window before start.
    std::string script;             // in the engine's encoding, lines joined with LF
    t_script_globals globals;       // parts, stock, ... results
    std::string modules_folder;     // UTF-8 path ending with "/"
    std::function<void(const std::u16string&)> show_alert;  // UI thread: shows the box, returns once closed
    std::function<void()> alert_waiting;                    // worker thread: ask the UI thread to serve_alert
    // Test knob: the allocation after this many more, counted from the
    // start of the globals, fails as if memory ran out.
    std::optional<std::size_t> globals_allocation_budget;

    t_script_console console;

    // Makes the heap; false when the engine could not.
    bool create_heap();
    duk_context* heap() const { return heap_; }
    // Starts the worker; false without a heap or when one was started.
    bool start();
    bool started() const { return started_; }
    void request_stop();
    bool stop_requested() const { return heap_data_.stop_requested.load(); }
    // Waits at most timeout for the worker to end; true (and the worker
    // joined) once it has ended.
    bool wait_for_end(std::chrono::milliseconds timeout);
    bool has_ended() const;
    // Stop, then wait until the worker ended, serving alerts meanwhile.
    void finish();
    // Destroys the heap; only after the worker ended (otherwise nothing).
    void destroy_heap();

    // UI thread: shows a pending alert and lets the worker go on.
    void serve_alert();
    // Worker: hands the text to the UI thread and waits for the box to be
    // closed, or returns at once after a stop request.
    void alert(const std::u16string& text);

    // For heap creation and tests.
    t_script_heap_data& heap_data() { return heap_data_; }

private:
    void worker_main();

    duk_context* heap_ = nullptr;
    t_script_heap_data heap_data_;
    std::thread worker_;
    bool started_ = false;  // UI thread only

    mutable std::mutex lock_;
    std::condition_variable changed_;
    bool ended_flag_ = false;
    std::optional<std::u16string> pending_alert_;
    bool alert_showing_ = false;
};

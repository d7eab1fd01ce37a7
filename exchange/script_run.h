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
// with the engine's timeout error as its last console line; that line is
// the run's outcome whatever the script did after the request. A script busy
// inside a built-in function ends too, at the engine's next native check or
// allocation (duktape_stop_check.h), so closing the window never waits
// long. A script that waits in alert is woken at once, and once a stop is
// requested alert returns without showing anything.
//
// A run that does not end soon after the stop (a script inside a built-in
// that no check reaches, or in a module being read) is handed over to its
// worker (hand_over): the caller lets go of the record at once, and the
// worker destroys the heap and the record itself when the script returns.
// Nothing of such a run reaches the caller any more: no alert, no console.
// A handed-over run still busy when the program ends is simply cut off
// with the process; its record stays listed (script_runs_handed_over) so
// that it is never mistaken for a leak.
//
// Destroying the heap runs the finalizers the script left; that happens
// with the stop set and under the script's limits (destroy_script_heap),
// so it ends soon on whichever thread does it.
//
// Alerts: the worker never touches a widget. Its alert puts the text into
// the record, calls alert_waiting (on the worker thread, under the run's
// lock, so that a hand-over never races with it; the window turns it into
// a queued call) and waits; the UI thread calls serve_alert, which
// shows the box through show_alert and then lets the worker go on. A UI
// thread that waits for the worker (finish) serves alerts meanwhile, so
// nothing ever waits for itself.

#include <duktape.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "exchange/script_console.h"
#include "exchange/script_globals.h"
#include "platform/duktape/duktape_stop_check.h"

// How long closing the extensions window waits for a stopped script before
// the run is handed over to its worker.
inline constexpr std::chrono::milliseconds script_stop_grace{700};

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
    std::function<void()> alert_waiting;                    // worker thread, under the run's lock: ask the UI thread to serve_alert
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
    // The same, waiting at most limit; true once the worker ended.
    bool finish(std::chrono::milliseconds limit);
    // Hands a run whose worker still runs over to that worker (above):
    // true, and run is null; false, and nothing changed, when the worker
    // has ended already or never started. The stop must have been
    // requested.
    static bool hand_over(std::unique_ptr<t_script_run>& run);
    // Destroys the heap; only after the worker ended (otherwise nothing).
    void destroy_heap();

    // Whether the worker waits in alert for the UI thread.
    bool alert_pending() const;

    // UI thread: shows a pending alert and lets the worker go on.
    void serve_alert();
    // Worker: hands the text to the UI thread and waits for the box to be
    // closed, or returns at once after a stop request.
    void alert(const std::u16string& text);

    // For heap creation and tests.
    t_script_heap_data& heap_data() { return heap_data_; }

private:
    void worker_main();
    // Worker, after a hand-over: destroys the heap and the record.
    void end_handed_over();

    duk_context* heap_ = nullptr;
    t_script_heap_data heap_data_;
    std::thread worker_;
    bool started_ = false;  // UI thread only

    mutable std::mutex lock_;
    std::condition_variable changed_;
    bool ended_flag_ = false;
    bool handed_over_ = false;
    std::optional<std::u16string> pending_alert_;
    bool alert_showing_ = false;
};

// How many handed-over runs are still busy on their workers.
std::size_t script_runs_handed_over();

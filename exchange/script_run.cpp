#include "exchange/script_run.h"

#include <algorithm>
#include <vector>

#include "exchange/script_bridge.h"
#include "platform/duktape/duktape_heap.h"

namespace {

// The records of handed-over runs whose workers still run. Made once and
// never freed: a worker may still end its run while the program's static
// objects are being destroyed, and a record still listed when the process
// ends is reachable, not leaked.
struct t_handed_over_runs {
    std::mutex lock;
    std::vector<t_script_run*> runs;
};

t_handed_over_runs& handed_over_runs()
{
    static t_handed_over_runs* const runs = new t_handed_over_runs;
    return *runs;
}

}  // namespace

std::size_t script_runs_handed_over()
{
    t_handed_over_runs& all = handed_over_runs();
    std::lock_guard<std::mutex> guard(all.lock);
    return all.runs.size();
}

t_script_run::~t_script_run()
{
    if (worker_.joinable())
        finish();
    destroy_heap();
}

bool t_script_run::create_heap()
{
    if (heap_ == nullptr)
        heap_ = create_script_heap(&heap_data_);
    return heap_ != nullptr;
}

bool t_script_run::start()
{
    if (heap_ == nullptr || started_)
        return false;
    started_ = true;
    worker_ = std::thread([this] { worker_main(); });
    return true;
}

void t_script_run::worker_main()
{
    run_extension_script(*this);
    bool handed_over = false;
    {
        std::lock_guard<std::mutex> guard(lock_);
        ended_flag_ = true;
        handed_over = handed_over_;
    }
    if (handed_over) {
        end_handed_over();  // the record is gone
        return;
    }
    changed_.notify_all();
}

void t_script_run::end_handed_over()
{
    destroy_script_heap(heap_);
    heap_ = nullptr;
    {
        t_handed_over_runs& all = handed_over_runs();
        std::lock_guard<std::mutex> guard(all.lock);
        all.runs.erase(std::remove(all.runs.begin(), all.runs.end(), this), all.runs.end());
    }
    delete this;
}

bool t_script_run::hand_over(std::unique_ptr<t_script_run>& run)
{
    if (!run || !run->started_)
        return false;
    t_script_run& record = *run;
    {
        std::lock_guard<std::mutex> guard(record.lock_);
        if (record.ended_flag_)
            return false;
        // Listed first: once handed_over_ is set, the worker may end the
        // run and unlist it as soon as the lock is free.
        {
            t_handed_over_runs& all = handed_over_runs();
            std::lock_guard<std::mutex> list_guard(all.lock);
            all.runs.push_back(&record);
        }
        record.handed_over_ = true;
        record.show_alert = nullptr;
        record.alert_waiting = nullptr;
        record.worker_.detach();
    }
    run.release();
    return true;
}

void t_script_run::request_stop()
{
    {
        // Under the lock, so that an alert about to wait cannot miss it.
        std::lock_guard<std::mutex> guard(lock_);
        heap_data_.stop_requested.store(true);
    }
    changed_.notify_all();
}

bool t_script_run::has_ended() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return ended_flag_;
}

bool t_script_run::wait_for_end(std::chrono::milliseconds timeout)
{
    if (!started_)
        return true;
    {
        std::unique_lock<std::mutex> guard(lock_);
        if (!changed_.wait_for(guard, timeout, [this] { return ended_flag_; }))
            return false;
    }
    if (worker_.joinable())
        worker_.join();
    return true;
}

void t_script_run::finish()
{
    request_stop();
    while (!wait_for_end(std::chrono::milliseconds(10)))
        serve_alert();
}

bool t_script_run::finish(std::chrono::milliseconds limit)
{
    request_stop();
    const auto give_up = std::chrono::steady_clock::now() + limit;
    while (!wait_for_end(std::chrono::milliseconds(10))) {
        if (std::chrono::steady_clock::now() >= give_up)
            return false;
        serve_alert();
    }
    return true;
}

void t_script_run::destroy_heap()
{
    if (started_ && !wait_for_end(std::chrono::milliseconds(0)))
        return;
    destroy_script_heap(heap_);
    heap_ = nullptr;
}

bool t_script_run::alert_pending() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return pending_alert_.has_value();
}

void t_script_run::serve_alert()
{
    std::u16string text;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (!pending_alert_ || alert_showing_ || heap_data_.stop_requested.load())
            return;
        text = *pending_alert_;
        alert_showing_ = true;
    }
    if (show_alert)
        show_alert(text);
    {
        std::lock_guard<std::mutex> guard(lock_);
        alert_showing_ = false;
        pending_alert_.reset();
    }
    changed_.notify_all();
}

void t_script_run::alert(const std::u16string& text)
{
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (heap_data_.stop_requested.load())
            return;
        pending_alert_ = text;
        if (alert_waiting)
            alert_waiting();
    }
    std::unique_lock<std::mutex> guard(lock_);
    changed_.wait(guard, [this] { return !pending_alert_ || heap_data_.stop_requested.load(); });
    // After a stop the box may still be open; the UI thread clears it too.
    if (!alert_showing_)
        pending_alert_.reset();
}

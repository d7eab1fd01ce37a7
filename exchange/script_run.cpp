#include "exchange/script_run.h"

#include "exchange/script_bridge.h"
#include "platform/duktape/duktape_heap.h"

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
    {
        std::lock_guard<std::mutex> guard(lock_);
        ended_flag_ = true;
    }
    changed_.notify_all();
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

void t_script_run::destroy_heap()
{
    if (started_ && !wait_for_end(std::chrono::milliseconds(0)))
        return;
    destroy_script_heap(heap_);
    heap_ = nullptr;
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
    }
    if (alert_waiting)
        alert_waiting();
    std::unique_lock<std::mutex> guard(lock_);
    changed_.wait(guard, [this] { return !pending_alert_ || heap_data_.stop_requested.load(); });
    // After a stop the box may still be open; the UI thread clears it too.
    if (!alert_showing_)
        pending_alert_.reset();
}

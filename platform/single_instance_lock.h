#pragma once
// One running copy of the program per user: the first copy holds an
// exclusive lock on a file in the user's program folder (the folder of the
// per-user store, so KERFWISE_CONFIG_HOME moves it too) for as long as it
// runs. The lock belongs to the open file, so the system drops it when the
// holder ends in any way, a crash included, and a stale lock file never
// keeps the program from starting. A second lock object, in this process or
// another, finds the lock taken.

#include <string>

class t_single_instance_lock {
public:
    enum class outcome {
        acquired,      // this object holds the lock now
        held_elsewhere,// another copy runs
        unavailable    // the lock file cannot be made or opened
    };

    t_single_instance_lock() : t_single_instance_lock(default_path()) {}
    explicit t_single_instance_lock(std::string path) : path_(std::move(path)) {}
    ~t_single_instance_lock() { release(); }
    t_single_instance_lock(const t_single_instance_lock&) = delete;
    t_single_instance_lock& operator=(const t_single_instance_lock&) = delete;

    // Takes the lock without waiting; creates the file and its folder when
    // missing. Calling it while holding the lock changes nothing.
    outcome acquire();
    void release();
    bool held() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }

    // "kerfwise.lock" in the folder of the per-user store.
    static std::string default_path();

private:
    std::string path_;
    int fd_ = -1;
};

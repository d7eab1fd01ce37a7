#include "platform/limited_child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>

extern char** environ;

namespace {

std::string system_message(int code)
{
    return std::error_code(code, std::generic_category()).message();
}

// The spawn's settings; the first set-up call that fails is kept, and the
// child is not started then.
class spawn_settings {
public:
    spawn_settings()
    {
        error_ = posix_spawn_file_actions_init(&actions_);
        actions_made_ = error_ == 0;
        if (actions_made_) {
            error_ = posix_spawnattr_init(&attributes_);
            attributes_made_ = error_ == 0;
        }
    }
    ~spawn_settings()
    {
        if (actions_made_)
            posix_spawn_file_actions_destroy(&actions_);
        if (attributes_made_)
            posix_spawnattr_destroy(&attributes_);
    }
    spawn_settings(const spawn_settings&) = delete;
    spawn_settings& operator=(const spawn_settings&) = delete;

    // Runs the call unless one before failed: call(actions, attributes)
    // gives 0 or an error number.
    template <typename Call>
    void then(Call call)
    {
        if (error_ == 0)
            error_ = call(&actions_, &attributes_);
    }
    int error() const { return error_; }
    const posix_spawn_file_actions_t* actions() const { return &actions_; }
    const posix_spawnattr_t* attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
    bool actions_made_ = false;
    bool attributes_made_ = false;
    int error_ = 0;
};

class pipe_ends {
public:
    ~pipe_ends()
    {
        close_read();
        close_write();
    }
    bool open() { return ::pipe2(fds_, O_CLOEXEC) == 0; }
    int read_end() const { return fds_[0]; }
    int write_end() const { return fds_[1]; }
    void close_read()
    {
        if (fds_[0] >= 0)
            ::close(fds_[0]);
        fds_[0] = -1;
    }
    void close_write()
    {
        if (fds_[1] >= 0)
            ::close(fds_[1]);
        fds_[1] = -1;
    }

private:
    int fds_[2] = {-1, -1};
};

// The wait status waitpid would give for the end waitid reports.
int wait_status_of(const siginfo_t& end)
{
    if (end.si_code == CLD_EXITED)
        return (end.si_status & 0xFF) << 8;
    return (end.si_status & 0x7F) | (end.si_code == CLD_DUMPED ? 0x80 : 0);
}

// The started child, the leader of its own process group, until it is
// reaped. Destroyed before that, it kills the group and the child and
// reaps the child.
class child_process {
public:
    explicit child_process(pid_t pid) : pid_(pid)
    {
#if defined(SYS_pidfd_open) && defined(SYS_pidfd_send_signal)
        pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
        // A descriptor that waitid cannot wait on (a kernel with pidfd_open
        // but older than waiting by descriptor) is of no use here.
        siginfo_t end{};
        if (pidfd_ >= 0 && ::waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(pidfd_), &end,
                                    WEXITED | WNOHANG | WNOWAIT) != 0 && errno == EINVAL) {
            ::close(pidfd_);
            pidfd_ = -1;
        }
#endif
    }
    ~child_process()
    {
        if (!done_) {
            int status = 0;
            kill_and_reap(status);
        }
        if (pidfd_ >= 0)
            ::close(pidfd_);
    }
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;

    void kill_and_reap(int& status)
    {
        kill();
        bool lost = false;
        reap(-1, status, lost);
    }

    // Waits for the end until the deadline; false when it is not over by
    // then. lost when the end cannot be seen (reaped elsewhere), which must
    // never pass for a clean exit.
    bool reaped_by(std::chrono::steady_clock::time_point deadline, int& status, bool& lost)
    {
        for (;;) {
            if (reap(0, status, lost))
                return true;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            if (pidfd_ >= 0) {
                // Readable once the child has ended.
                pollfd ended{pidfd_, POLLIN, 0};
                ::poll(&ended, 1, static_cast<int>(std::min<long long>(left.count() + 1, 1000)));
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
    }

private:
    void kill()
    {
        if (pidfd_ < 0) {
            ::kill(-pid_, SIGKILL);
            ::kill(pid_, SIGKILL);
            return;
        }
#if defined(SYS_pidfd_open) && defined(SYS_pidfd_send_signal)
        // The group's number stays the child's while the child is not
        // reaped, which the descriptor can tell without reaping it.
        siginfo_t end{};
        if (::waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(pidfd_), &end, WEXITED | WNOHANG | WNOWAIT) ==
            0)
            ::kill(-pid_, SIGKILL);
        ::syscall(SYS_pidfd_send_signal, pidfd_, SIGKILL, nullptr, 0);
#endif
    }

    // Reaps the child when it has ended: without waiting (timeout 0) or
    // waiting for it (-1). True once it is reaped or lost.
    bool reap(int timeout, int& status, bool& lost)
    {
        const int options = timeout == 0 ? WNOHANG : 0;
        for (;;) {
            if (pidfd_ >= 0) {
                siginfo_t end{};
                if (::waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(pidfd_), &end, WEXITED | options) ==
                    0) {
                    if (end.si_pid == 0)
                        return false;  // still running
                    status = wait_status_of(end);
                    done_ = true;
                    return true;
                }
            } else {
                const pid_t got = ::waitpid(pid_, &status, options);
                if (got == pid_) {
                    done_ = true;
                    return true;
                }
                if (got == 0)
                    return false;
            }
            if (errno != EINTR) {
                lost = true;
                done_ = true;
                return true;
            }
        }
    }

    pid_t pid_;
    int pidfd_ = -1;
    bool done_ = false;  // reaped, or lost to another reaper
};

}  // namespace

t_child_run run_limited_child(const std::vector<std::string>& arguments, std::chrono::milliseconds wall_time,
                              std::size_t max_output_bytes)
{
    t_child_run run;
    if (arguments.empty() || !arguments[0].starts_with('/')) {
        run.start_error = system_message(ENOENT);
        return run;
    }
    pipe_ends out;
    if (!out.open()) {
        run.start_error = system_message(errno);
        return run;
    }
    spawn_settings settings;
    const int out_end = out.write_end();
    settings.then([](posix_spawn_file_actions_t* actions, posix_spawnattr_t*) {
        return posix_spawn_file_actions_addopen(actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    });
    settings.then([out_end](posix_spawn_file_actions_t* actions, posix_spawnattr_t*) {
        return posix_spawn_file_actions_adddup2(actions, out_end, STDOUT_FILENO);
    });
    // What the program says on its error output is not this process's
    // output; the caller judges by the output and the exit.
    settings.then([](posix_spawn_file_actions_t* actions, posix_spawnattr_t*) {
        return posix_spawn_file_actions_addopen(actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    });
    settings.then([](posix_spawn_file_actions_t* actions, posix_spawnattr_t*) {
        return posix_spawn_file_actions_addclosefrom_np(actions, STDERR_FILENO + 1);
    });
    sigset_t none;
    sigset_t all;
    if (sigemptyset(&none) != 0 || sigfillset(&all) != 0) {
        run.start_error = system_message(errno);
        return run;
    }
    settings.then([&none](posix_spawn_file_actions_t*, posix_spawnattr_t* attributes) {
        return posix_spawnattr_setsigmask(attributes, &none);
    });
    settings.then([&all](posix_spawn_file_actions_t*, posix_spawnattr_t* attributes) {
        return posix_spawnattr_setsigdefault(attributes, &all);
    });
    settings.then([](posix_spawn_file_actions_t*, posix_spawnattr_t* attributes) {
        return posix_spawnattr_setpgroup(attributes, 0);
    });
    settings.then([](posix_spawn_file_actions_t*, posix_spawnattr_t* attributes) {
        return posix_spawnattr_setflags(attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                        POSIX_SPAWN_SETPGROUP);
    });
    if (settings.error() != 0) {
        run.start_error = system_message(settings.error());
        return run;
    }

    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, argv[0], settings.actions(), settings.attributes(), argv.data(), environ);
    if (spawned != 0) {
        run.start_error = system_message(spawned);
        return run;
    }
    child_process child(pid);
    out.close_write();

    const auto deadline = std::chrono::steady_clock::now() + wall_time;
    char buffer[64 * 1024];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timed_out = true;
            child.kill_and_reap(run.status);
            return run;
        }
        pollfd wait_for{out.read_end(), POLLIN, 0};
        const int ready = ::poll(&wait_for, 1, static_cast<int>(std::min<long long>(left.count() + 1, 1000)));
        if (ready < 0 && errno != EINTR) {
            run.start_error = system_message(errno);
            child.kill_and_reap(run.status);
            return run;
        }
        if (ready <= 0)
            continue;
        const ssize_t got = ::read(out.read_end(), buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            break;  // the end of the output (or a broken pipe, judged by the exit)
        if (run.output.size() + static_cast<std::size_t>(got) > max_output_bytes) {
            run.too_large = true;
            child.kill_and_reap(run.status);
            return run;
        }
        run.output.append(buffer, static_cast<std::size_t>(got));
    }
    out.close_read();
    if (!child.reaped_by(deadline, run.status, run.lost)) {
        run.timed_out = true;
        child.kill_and_reap(run.status);
    }
    return run;
}

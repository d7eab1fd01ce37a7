/*
 * Checks that t_single_instance_lock lets only one holder at a time own a lock file, across
 * processes and across objects in one process. A forked child tries the lock and reports its
 * outcome as its exit status, or over a pipe when it must stay alive while holding the lock. The
 * fixture names a folder after the process and the test but does not create it, so acquire has to
 * make the sub folder itself. Further tests cover a killed holder, paths that cannot be opened, a
 * symlinked lock file and the default path.
 */
#include "platform/single_instance_lock.h"

#include "scoped_env.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SingleInstanceLock : public ::testing::Test {
protected:
    fs::path folder;
    std::string lock_path;

    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("kw_lock_" + std::to_string(getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        lock_path = (folder / "sub" / "kerfwise.lock").string();
    }
    void TearDown() override { fs::remove_all(folder); }
};

// What a second process gets when it asks for the lock (as its exit code).
t_single_instance_lock::outcome outcome_in_other_process(const std::string& path)
{
    // The child runs only the lock code and leaves through _exit, which skips the exit handlers
    // and static destructors it copied from the parent.
    const pid_t child = fork();
    if (child == 0) {
        t_single_instance_lock lock(path);
        // The outcome enum travels as the exit code, so its values must fit in 0 to 255.
        _exit(static_cast<int>(lock.acquire()));
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    // A child that crashed instead of exiting fails WIFEXITED, and whatever status it left is
    // still cast back.
    return static_cast<t_single_instance_lock::outcome>(WEXITSTATUS(status));
}

TEST_F(SingleInstanceLock, SecondProcessIsRefusedUntilTheFirstLetsGo)
{
    t_single_instance_lock lock(lock_path);
    ASSERT_EQ(lock.acquire(), t_single_instance_lock::outcome::acquired);
    EXPECT_EQ(outcome_in_other_process(lock_path), t_single_instance_lock::outcome::held_elsewhere);
    EXPECT_EQ(outcome_in_other_process(lock_path), t_single_instance_lock::outcome::held_elsewhere);
    lock.release();
    // After release, the same path is free for the next holder.
    EXPECT_EQ(outcome_in_other_process(lock_path), t_single_instance_lock::outcome::acquired);
    // The other process has ended, and its lock with it.
    EXPECT_EQ(lock.acquire(), t_single_instance_lock::outcome::acquired);
}

TEST_F(SingleInstanceLock, LockOfAKilledProcessIsNotStale)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        t_single_instance_lock lock(lock_path);
        // The byte tells the parent whether the lock is held before the parent checks; pause then
        // keeps the child alive, holding the lock, until it is killed.
        const char held = lock.acquire() == t_single_instance_lock::outcome::acquired ? 'y' : 'n';
        (void)!write(ready[1], &held, 1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');

    t_single_instance_lock lock(lock_path);
    EXPECT_EQ(lock.acquire(), t_single_instance_lock::outcome::held_elsewhere);
    EXPECT_FALSE(lock.held());
    // SIGKILL gives the child no chance to clean up, so the file remains; the lock is still free,
    // because holding it depends on a live holder and not on the file existing.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(fs::exists(lock_path));
    EXPECT_EQ(lock.acquire(), t_single_instance_lock::outcome::acquired);
}

TEST_F(SingleInstanceLock, SecondObjectOfTheSameProcessIsRefused)
{
    auto first = std::make_unique<t_single_instance_lock>(lock_path);
    ASSERT_EQ(first->acquire(), t_single_instance_lock::outcome::acquired);
    // A second acquire on the object that already holds the lock succeeds instead of refusing
    // itself.
    EXPECT_EQ(first->acquire(), t_single_instance_lock::outcome::acquired);
    t_single_instance_lock second(lock_path);
    // Another object in the same process is refused just as another process would be, and
    // destroying the first object frees the lock.
    EXPECT_EQ(second.acquire(), t_single_instance_lock::outcome::held_elsewhere);
    first.reset();
    EXPECT_EQ(second.acquire(), t_single_instance_lock::outcome::acquired);
}

TEST_F(SingleInstanceLock, FileThatCannotBeOpenedIsReportedAsUnavailable)
{
    fs::create_directories(folder);
    std::ofstream(folder / "plain") << "x";
    t_single_instance_lock under_a_file((folder / "plain" / "kerfwise.lock").string());
    // A path below a plain file cannot be opened, and acquire reports unavailable, which differs
    // from held_elsewhere.
    EXPECT_EQ(under_a_file.acquire(), t_single_instance_lock::outcome::unavailable);

    // A link in place of the lock file is not followed to its target.
    fs::create_symlink(folder / "elsewhere.lock", folder / "linked.lock");
    t_single_instance_lock through_a_link((folder / "linked.lock").string());
    EXPECT_EQ(through_a_link.acquire(), t_single_instance_lock::outcome::unavailable);
    // The dangling link's target is never created.
    EXPECT_FALSE(fs::exists(folder / "elsewhere.lock"));
}

TEST_F(SingleInstanceLock, DefaultPathFollowsTheProgramFolder)
{
    scoped_env config("KERFWISE_CONFIG_HOME", folder.c_str());
    // The lock file sits directly in the redirected config folder.
    EXPECT_EQ(t_single_instance_lock::default_path(), folder.string() + "/kerfwise.lock");
}

}  // namespace

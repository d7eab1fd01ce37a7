#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/runtime_locale.h"

namespace {

// glibc's newlocale never frees the search list it builds from LOCPATH; that
// is no leak of ours, so the leak check looks away while these tests run.
struct t_leak_check_pause {
#if defined(__SANITIZE_ADDRESS__)
    t_leak_check_pause() { __lsan_disable(); }
    ~t_leak_check_pause() { __lsan_enable(); }
#endif
};

std::string printed(double x)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", x);
    return buffer;
}

// Builds a locale with a decimal comma in a private folder; the machine may
// have no such locale installed.
struct t_locale_folder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("kw_locale_" + std::to_string(::getpid()));
    ~t_locale_folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

bool make_comma_locale()
{
    static int state = 0; // 0 not tried, 1 ready, 2 failed
    static t_locale_folder folder;
    if (state == 0) {
        const auto& dir = folder.dir;
        std::filesystem::create_directories(dir);
        const std::string command = "localedef -i de_DE -f UTF-8 '" +
                                    (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        state = std::system(command.c_str()) == 0 ? 1 : 2;
        if (state == 1)
            ::setenv("LOCPATH", dir.c_str(), 1);
    }
    return state == 1;
}

TEST(RuntimeLocale, RefusesUnknownNamesAndCategories)
{
    [[maybe_unused]] const t_leak_check_pause pause;
    EXPECT_FALSE(set_runtime_locale(LC_NUMERIC, u"xx_NOPE.none"));
    EXPECT_FALSE(set_runtime_locale(-12345, u"C"));
    EXPECT_FALSE(set_runtime_locale(LC_NUMERIC, u"d\u00E9"));
    EXPECT_TRUE(set_runtime_locale(LC_NUMERIC, u"C"));
    EXPECT_TRUE(set_runtime_locale(LC_ALL, u""));
    EXPECT_EQ(printed(1.5), "1.5");
}

TEST(RuntimeLocale, SwitchesTheCallingThreadOnly)
{
    [[maybe_unused]] const t_leak_check_pause pause;
    if (!make_comma_locale() || !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    ASSERT_EQ(printed(1.5), "1,5");

    ASSERT_TRUE(set_runtime_locale(LC_NUMERIC, u"C"));
    EXPECT_EQ(printed(1.5), "1.5");
    EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
    std::string other_thread;
    std::thread([&] { other_thread = printed(1.5); }).join();
    EXPECT_EQ(other_thread, "1,5");

    // An unknown name keeps the neutral locale in force.
    EXPECT_FALSE(set_runtime_locale(LC_NUMERIC, u"xx_NOPE.none"));
    EXPECT_EQ(printed(1.5), "1.5");

    // The empty name goes back to the process's (the user's) locale.
    ASSERT_TRUE(set_runtime_locale(LC_NUMERIC, u""));
    EXPECT_EQ(printed(1.5), "1,5");

    // A worker thread can switch itself without touching this one.
    std::thread([&] {
        [[maybe_unused]] const t_leak_check_pause thread_pause;
        set_runtime_locale(LC_NUMERIC, u"C");
        other_thread = printed(1.5);
    }).join();
    EXPECT_EQ(other_thread, "1.5");
    EXPECT_EQ(printed(1.5), "1,5");

    std::setlocale(LC_NUMERIC, "C");
    set_runtime_locale(LC_ALL, u"");
}

// Start-up reads the data files (switching to "C" and back) before it sets
// the user's locale; the thread must follow that later change.
TEST(RuntimeLocale, SwitchingBackFollowsLaterChangesOfTheProcessLocale)
{
    [[maybe_unused]] const t_leak_check_pause pause;
    if (!make_comma_locale())
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    std::setlocale(LC_NUMERIC, "C");
    ASSERT_TRUE(set_runtime_locale(LC_NUMERIC, u"C"));
    ASSERT_TRUE(set_runtime_locale(LC_NUMERIC, u""));
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"));
    EXPECT_EQ(printed(1.5), "1,5");

    // Another category still switched keeps the thread on its own locale,
    // with the numeric category back at the process's.
    ASSERT_TRUE(set_runtime_locale(LC_NUMERIC, u"C"));
    ASSERT_TRUE(set_runtime_locale(LC_TIME, u"C"));
    ASSERT_TRUE(set_runtime_locale(LC_NUMERIC, u""));
    EXPECT_EQ(printed(1.5), "1,5");
    ASSERT_TRUE(set_runtime_locale(LC_ALL, u""));

    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(printed(1.5), "1.5");
}

} // namespace

/*
 * Tests that the update-check settings start from built-in defaults, and that values in the
 * program's settings store replace them only when usable. Each test points the store at a scratch
 * folder through an environment variable, writes values with store_values and reads them back with
 * read_update_check_settings.
 */
#include "storage/update_check_settings.h"

#include <gtest/gtest.h>

#include <functional>

#include "../core/scratch_folder.h"
#include "../platform/scoped_env.h"
#include "platform/registry.h"
#include "storage/project_files.h"

namespace {

class UpdateCheckSettings : public ::testing::Test {
protected:
    // Declared before store, because members initialise in declaration order and the store path is
    // built from this folder.
    scratch_folder folder;
    scoped_env store{"KERFWISE_CONFIG_HOME", folder.file("store").c_str()};

    // Opens the program key for writing, runs write and closes the key; the assertions fail the
    // test if the store cannot be opened or closed.
    void store_values(const std::function<void(t_registry&)>& write)
    {
        t_registry registry;
        ASSERT_TRUE(registry.open_key(program_registry_key, true));
        write(registry);
        ASSERT_TRUE(registry.close_key());
    }
};

TEST_F(UpdateCheckSettings, DefaultsPointAtTheExampleDomain)
{
    t_update_check_settings settings;
    read_update_check_settings(settings, program_registry_key);
    EXPECT_EQ(settings.server_address, "https://www.example.com/");
    EXPECT_EQ(settings.product_page, "https://www.example.com/kerfwise");
    EXPECT_EQ(settings.support_address, "support@example.com");
    EXPECT_EQ(settings.timeout_ms, 10000);
    // The version file name is appended to the server address.
    EXPECT_EQ(version_file_address(settings), "https://www.example.com/kwf5_version.txt");
}

TEST_F(UpdateCheckSettings, StoredValuesReplaceTheDefaults)
{
    store_values([](t_registry& r) {
        r.write_string("UpdateServer", "http://127.0.0.1:8080");
        r.write_string("ProductPage", "https://shop.example.org/kerfwise");
        r.write_string("SupportEmail", "help@example.org");
        r.write_integer("UpdateTimeoutMs", 2500);
    });
    t_update_check_settings settings;
    read_update_check_settings(settings, program_registry_key);
    EXPECT_EQ(settings.server_address, "http://127.0.0.1:8080");
    EXPECT_EQ(settings.product_page, "https://shop.example.org/kerfwise");
    EXPECT_EQ(settings.support_address, "help@example.org");
    EXPECT_EQ(settings.timeout_ms, 2500);
    // An address without a trailing slash still gets exactly one slash before the file name.
    EXPECT_EQ(version_file_address(settings), "http://127.0.0.1:8080/kwf5_version.txt");
}

TEST_F(UpdateCheckSettings, EmptyWrongTypeAndNonPositiveValuesKeepTheDefaults)
{
    // An empty string, an integer under a string name and a zero time-out are each ignored, while
    // the valid support address is still taken.
    store_values([](t_registry& r) {
        r.write_string("UpdateServer", "");
        r.write_integer("ProductPage", 3);
        r.write_string("SupportEmail", "help@example.org");
        r.write_integer("UpdateTimeoutMs", 0);
    });
    t_update_check_settings settings;
    read_update_check_settings(settings, program_registry_key);
    EXPECT_EQ(settings.server_address, "https://www.example.com/");
    EXPECT_EQ(settings.product_page, "https://www.example.com/kerfwise");
    EXPECT_EQ(settings.support_address, "help@example.org");
    EXPECT_EQ(settings.timeout_ms, 10000);

    // A time-out stored as text cannot be read as a number.
    store_values([](t_registry& r) { r.write_string("UpdateTimeoutMs", "500"); });
    t_update_check_settings again;
    read_update_check_settings(again, program_registry_key);
    EXPECT_EQ(again.timeout_ms, 10000);
    // Values already in the store remain, so the support address written earlier is still read.
    EXPECT_EQ(again.support_address, "help@example.org");
}

}  // namespace

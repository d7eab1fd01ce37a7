// Every grids test keeps the per-user store (the import window reads and
// writes its column widths there) in a private folder, never in the home.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

class private_store_environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("kw_grids_store_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        ::setenv("KERFWISE_CONFIG_HOME", folder_.c_str(), 1);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

[[maybe_unused]] ::testing::Environment* const private_store =
    ::testing::AddGlobalTestEnvironment(new private_store_environment);

}  // namespace

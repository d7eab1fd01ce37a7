/*
 * Gives each test its own empty folder under the system temp directory, named from the process id,
 * suite and test name, and removes it on destruction; copying is deleted so only one object
 * removes it. read and write move whole files as raw bytes.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

// A private empty folder for one test, removed afterwards.
class scratch_folder {
public:
    scratch_folder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("kw_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        // Clears leftovers of an earlier run with the same name before creating the folder.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~scratch_folder()
    {
        std::error_code ignored;
        // Errors are ignored so a failed removal cannot throw from the destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void write(const std::string& file, const std::string& text)
    {
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

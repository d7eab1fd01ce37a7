#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/runtime_locale.h"

// While it lives, the process's numeric locale (the user's default, as the
// program sets it at start-up) is one with a decimal comma. The machine may
// have none installed, so one is built in a private folder; active() is false
// when that cannot be done.
class comma_locale_scope {
public:
    comma_locale_scope()
    {
        active_ = built() && std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        set_runtime_locale(LC_ALL, u"");
    }
    ~comma_locale_scope()
    {
        std::setlocale(LC_NUMERIC, "C");
        set_runtime_locale(LC_ALL, u"");
    }
    comma_locale_scope(const comma_locale_scope&) = delete;
    comma_locale_scope& operator=(const comma_locale_scope&) = delete;

    bool active() const { return active_; }

private:
    struct locale_folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("kw_comma_locale_" + std::to_string(::getpid()));
        bool ready = false;
        locale_folder()
        {
            std::filesystem::create_directories(path);
            const std::string command =
                "localedef -i de_DE -f UTF-8 '" + (path / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
            ready = std::system(command.c_str()) == 0;
            if (ready)
                ::setenv("LOCPATH", path.c_str(), 1);
        }
        ~locale_folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };

    static bool built()
    {
        static locale_folder folder;
        return folder.ready;
    }

    bool active_ = false;
};

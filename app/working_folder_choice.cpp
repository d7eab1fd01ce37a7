#include "app/working_folder_choice.h"

#include <filesystem>
#include <system_error>

#include "platform/can_write_to_folder.h"

namespace {

namespace fs = std::filesystem;

// The folder exists or has been made, with its missing parents.
bool exists_or_created(const my_w_string& folder)
{
    const fs::path path(folder.to_utf8().str());
    std::error_code error;
    if (fs::is_directory(path, error))
        return true;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

bool writable(const my_w_string& folder)
{
    return can_write_to_folder(folder.to_utf8().str());
}

}  // namespace

t_working_folder_choice choose_working_folder(const my_w_string& stored, const std::string& documents,
                                              const std::function<std::string()>& private_temporary,
                                              const std::string& temporary_name)
{
    t_working_folder_choice choice;
    my_w_string folder = stored;
    if (!folder.is_empty() && (!exists_or_created(folder) || !writable(folder)))
        folder = my_w_string();
    if (folder.is_empty() && !documents.empty()) {
        folder.assign_utf8(documents.c_str());
        folder = folder.concat_utf8(default_working_sub_folder);
    }
    if (!folder.is_empty() && exists_or_created(folder) && writable(folder)) {
        choice.folder = folder;
        choice.tried = folder;
        return choice;
    }
    const std::string temporary = private_temporary ? private_temporary() : std::string();
    choice.temporary = true;
    if (temporary.empty()) {
        choice.tried.assign_utf8(temporary_name.c_str());
        return choice;
    }
    choice.folder.assign_utf8(temporary.c_str());
    choice.folder = choice.folder.concat_utf8(default_working_sub_folder);
    choice.tried = choice.folder;
    return choice;
}

/*
 * Picks the folder the program works in. It tries the stored folder first, then the Documents
 * sub-folder; each must exist or be creatable and must be writable. Failing both, it falls back to
 * the private temporary sub-folder without testing it. Each folder passed over is collected with
 * the system's reason, so that temporary_working_folder_notice can build the message shown when
 * the temporary fallback was taken.
 */
#include "app/working_folder_choice.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/can_write_to_folder.h"
#include "translations/ui_texts.h"

namespace {

namespace fs = std::filesystem;

// Why the folder neither exists nor could be made, with its missing
// parents; empty when it is there now.
std::string creation_refusal(const my_w_string& folder)
{
    const fs::path path(folder.to_utf8().str());
    // The error_code overloads keep a missing or unreachable path from throwing; its reason is
    // reported instead.
    std::error_code error;
    if (fs::is_directory(path, error))
        return std::string();
    fs::create_directories(path, error);
    // Success is judged by the folder being there now. When it is not there and no error was set,
    // the ENOTDIR text stands in as the reason.
    if (fs::is_directory(path))
        return std::string();
    return error ? error.message() : std::string(std::strerror(ENOTDIR));
}

// Empty when the folder is there, or has been made, and can be written.
std::string usable_refusal(const my_w_string& folder, const t_folder_write_check& write_check)
{
    const std::string refusal = creation_refusal(folder);
    if (!refusal.empty())
        return refusal;
    const std::string path = folder.to_utf8().str();
    // Creation alone is not enough: a file must also be makeable, tested by write_check when
    // given, else by the platform's own check.
    return write_check ? write_check(path) : folder_write_refusal(path);
}

}  // namespace

t_working_folder_choice choose_working_folder(const my_w_string& stored, const std::string& documents,
                                              const std::function<std::string()>& private_temporary,
                                              const std::string& temporary_name,
                                              const t_folder_write_check& write_check)
{
    t_working_folder_choice choice;
    my_w_string folder = stored;
    if (!folder.is_empty()) {
        std::string refusal = usable_refusal(folder, write_check);
        if (refusal.empty()) {
            choice.folder = folder;
            choice.tried = folder;
            return choice;
        }
        choice.refused.push_back({folder, std::move(refusal)});
        folder = my_w_string();
    }
    if (!documents.empty()) {
        folder.assign_utf8(documents.c_str());
        folder = folder.concat_utf8(default_working_sub_folder);
        std::string refusal = usable_refusal(folder, write_check);
        if (refusal.empty()) {
            choice.folder = folder;
            choice.tried = folder;
            return choice;
        }
        // The stored folder may be this very one: named once.
        if (choice.refused.empty() || !(choice.refused.back().folder == folder))
            choice.refused.push_back({folder, std::move(refusal)});
    }
    // Called only after both earlier folders failed or were absent; a missing callback counts as a
    // refused temporary folder.
    const std::string temporary = private_temporary ? private_temporary() : std::string();
    choice.temporary = true;
    // With no temporary folder, folder stays empty and tried carries temporary_name so the caller
    // can name what was refused.
    if (temporary.empty()) {
        choice.tried.assign_utf8(temporary_name.c_str());
        return choice;
    }
    choice.folder.assign_utf8(temporary.c_str());
    choice.folder = choice.folder.concat_utf8(default_working_sub_folder);
    choice.tried = choice.folder;
    return choice;
}

std::string temporary_working_folder_notice(const t_working_folder_choice& choice)
{
    // Only a temporary choice that has a folder gets a notice. For example, two refused folders
    // give two reason lines, then the temporary sentence with the plural remark.
    if (!choice.temporary || choice.folder.is_empty())
        return std::string();
    std::string text;
    for (const t_refused_working_folder& refused : choice.refused)
        text += fill_ui_text(ui_texts.working_folder_cannot_be_written,
                             {refused.folder.to_utf8().str(), refused.reason}) +
                "\n";
    text += fill_ui_text(ui_texts.run_works_in_temporary_folder, {choice.folder.to_utf8().str()});
    if (choice.refused.size() == 1)
        text += std::string(" ") + ui_texts.files_in_folder_above_untouched;
    else if (choice.refused.size() > 1)
        text += std::string(" ") + ui_texts.files_in_folders_above_untouched;
    return text;
}

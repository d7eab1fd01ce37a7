#pragma once
// Where the program keeps its data: the folder stored from the previous run
// when it is still usable, else a sub-folder of the user's Documents, else
// a sub-folder of the user's private temporary folder. Qt-free.

#include <functional>
#include <string>
#include <vector>

#include "core/base/my_w_string.h"

// The sub-folder of the Documents or temporary folder.
inline constexpr const char* default_working_sub_folder = "Brindlemoor/Kerfwise 5/";

// A folder that was passed over, and the system's reason.
struct t_refused_working_folder {
    my_w_string folder;
    std::string reason;
};

struct t_working_folder_choice {
    // Ends with "/"; empty when not even the temporary fallback could be
    // had, and then tried names the folder that was refused.
    my_w_string folder;
    my_w_string tried;
    // The folder is the temporary fallback. It does not outlive a reboot,
    // so it is never stored as the folder of the next run.
    bool temporary = false;
    // The stored and Documents folders passed over, in the order tried.
    std::vector<t_refused_working_folder> refused;
};

// Why no file can be made in the folder (ending with "/"); empty when one
// can.
using t_folder_write_check = std::function<std::string(const std::string& folder)>;

// stored: the stored folder, trimmed and ending with "/", or empty.
// documents: the Documents folder ending with "/", or empty when unknown.
// private_temporary: asked only when needed; the user's private temporary
// folder ending with "/", or empty when it is refused; temporary_name: its
// path, for the message when it is refused.
//
// A stored folder is kept when it exists or can be created, and a file can
// be made in it; otherwise the Documents sub-folder is taken under the same
// tests; otherwise the temporary one, which is not tested further: making
// the folders of the working folder is what finally tells. write_check,
// when given, stands in for the system's own test.
t_working_folder_choice choose_working_folder(const my_w_string& stored, const std::string& documents,
                                              const std::function<std::string()>& private_temporary,
                                              const std::string& temporary_name,
                                              const t_folder_write_check& write_check = {});

// What the person is told before anything is written when the choice fell
// to the temporary folder: which folders could not be written and why, and
// that this run works in the temporary folder, which does not survive a
// reboot. Empty for any other choice. The words are the text table's, so
// the table must hold a language when it is called.
std::string temporary_working_folder_notice(const t_working_folder_choice& choice);

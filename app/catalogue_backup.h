#pragma once
// Every catalogue accepted in its editor is saved twice: to its working
// file, then, unchanged, to a stamped copy in its folder under
// working_dir + "backup/", so that an earlier state can be taken back.
// Two saves within the same second write the same copy.
//
// A save that fails leaves the file as it was and the catalogue in memory
// as edited: the caller tells the person at once which file was not
// written and why, and the exit saves try the working file again.

#include <functional>
#include <string>
#include <vector>

#include "core/base/my_w_string.h"

struct t_catalogue_backup_name {
    const char* folder;  // under backup/
    const char* base;    // the copy's name before its stamp
};

inline constexpr t_catalogue_backup_name catalogue_backup_products{"products", "products"};
inline constexpr t_catalogue_backup_name catalogue_backup_products_complex{"products_complex", "products_complex"};
inline constexpr t_catalogue_backup_name catalogue_backup_edge_bands{"edgebands", "edgebands"};
inline constexpr t_catalogue_backup_name catalogue_backup_materials{"materials", "materials"};
inline constexpr t_catalogue_backup_name catalogue_backup_extra_components{"extracomponents", "extracomponents"};

// A file a catalogue save did not write, and the system's words for why
// (empty when they are not known).
struct t_catalogue_save_failure {
    my_w_string path;
    std::string reason;
};

// working_dir + "backup/" + folder + "/" + base + stamp + ".xml".
my_w_string catalogue_backup_path(const my_w_string& working_dir, const t_catalogue_backup_name& name,
                                  const my_w_string& stamp);

// save to file alone, as the project commands save the catalogues they
// merged into. A working file that failed to load at start-up is first
// copied aside; when that copy cannot be made, the file is left alone and
// counted as not saved. The result lists the file when it was not written.
std::vector<t_catalogue_save_failure> save_catalogue(const std::function<bool(const my_w_string& path)>& save,
                                                     const my_w_string& file);
// save to file, then to the backup path stamped now (timestamp_suffix_now)
// whatever the first save gave, so that the edits are on the disk
// somewhere. The result lists the files not written, in that order.
std::vector<t_catalogue_save_failure> save_catalogue_with_backup(
    const std::function<bool(const my_w_string& path)>& save, const my_w_string& file,
    const t_catalogue_backup_name& name);

// "Cannot save the file: <path>", the reason on the next line when known,
// for each failure, one below the other. Empty when nothing failed.
my_w_string catalogue_save_failure_message(const std::vector<t_catalogue_save_failure>& failures);

#pragma once
// Every catalogue accepted in its editor is saved twice: to its working
// file, then, unchanged, to a stamped copy in its folder under
// working_dir + "backup/", so that an earlier state can be taken back.
// Two saves within the same second write the same copy.

#include <functional>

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

// working_dir + "backup/" + folder + "/" + base + stamp + ".xml".
my_w_string catalogue_backup_path(const my_w_string& working_dir, const t_catalogue_backup_name& name,
                                  const my_w_string& stamp);

// save to file alone, as the project commands save the catalogues they
// merged into. A working file that failed to load at start-up is first
// copied aside.
void save_catalogue(const std::function<bool(const my_w_string& path)>& save, const my_w_string& file);
// save to file, then to the backup path stamped now (timestamp_suffix_now),
// whatever the first save gave: neither result is reported. A working file
// that failed to load at start-up is first copied aside.
void save_catalogue_with_backup(const std::function<bool(const my_w_string& path)>& save, const my_w_string& file,
                                const t_catalogue_backup_name& name);

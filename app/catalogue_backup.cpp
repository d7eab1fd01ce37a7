#include "app/catalogue_backup.h"

#include "storage/data_files.h"
#include "storage/date_time.h"
#include "storage/project_files.h"

my_w_string catalogue_backup_path(const my_w_string& working_dir, const t_catalogue_backup_name& name,
                                  const my_w_string& stamp)
{
    my_w_string path = working_dir;
    path.append_utf8("backup/");
    path.append_utf8(name.folder);
    path.append_utf8("/");
    path.append_utf8(name.base);
    path.append(stamp);
    path.append_utf8(".xml");
    return path;
}

void save_catalogue(const std::function<bool(const my_w_string& path)>& save, const my_w_string& file)
{
    keep_original_of_unreadable_file(file);
    save(file);
}

void save_catalogue_with_backup(const std::function<bool(const my_w_string& path)>& save, const my_w_string& file,
                                const t_catalogue_backup_name& name)
{
    save_catalogue(save, file);
    save(catalogue_backup_path(project_files.working_dir, name, timestamp_suffix_now()));
}

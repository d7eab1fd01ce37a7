/*
 * Builds the stamped backup path of a catalogue and runs its saves through a save function
 * supplied by the caller, collecting each file not written together with the system's reason.
 * save_catalogue first makes sure an unreadable original is kept aside, and
 * save_catalogue_with_backup adds the backup write after it. catalogue_save_failure_message turns
 * the collected list into one text.
 */
#include "app/catalogue_backup.h"

#include <cstring>

#include "platform/atomic_file.h"
#include "storage/data_files.h"
#include "storage/date_time.h"
#include "storage/project_files.h"
#include "translations/ui_texts.h"

my_w_string catalogue_backup_path(const my_w_string& working_dir, const t_catalogue_backup_name& name,
                                  const my_w_string& stamp)
{
    // working_dir is appended to as it is, so it must end with a separator; working_dir "w/", the
    // products name and stamp S give "w/backup/products/productsS.xml".
    my_w_string path = working_dir;
    path.append_utf8("backup/");
    path.append_utf8(name.folder);
    path.append_utf8("/");
    path.append_utf8(name.base);
    path.append(stamp);
    path.append_utf8(".xml");
    return path;
}

namespace {

// Every save of a catalogue ends in the atomic writer, which keeps why it
// failed.
bool save_noting_failure(const std::function<bool(const my_w_string& path)>& save, const my_w_string& file,
                         std::vector<t_catalogue_save_failure>& failures)
{
    if (save(file))
        return true;
    // Read right after the failed save; zero means no known cause and leaves the reason empty, and
    // any other value is put into words by strerror.
    const int error = last_atomic_write_error();
    failures.push_back({file, error != 0 ? std::string(std::strerror(error)) : std::string()});
    return false;
}

}  // namespace

std::vector<t_catalogue_save_failure> save_catalogue(const std::function<bool(const my_w_string& path)>& save,
                                                     const my_w_string& file)
{
    std::vector<t_catalogue_save_failure> failures;
    // Writing over a file that did not read, before it is kept, would lose
    // whatever the person could still take from it.
    if (!keep_original_of_unreadable_file(file))
        failures.push_back({file, std::string()});
    else
        save_noting_failure(save, file, failures);
    return failures;
}

std::vector<t_catalogue_save_failure> save_catalogue_with_backup(
    const std::function<bool(const my_w_string& path)>& save, const my_w_string& file,
    const t_catalogue_backup_name& name)
{
    std::vector<t_catalogue_save_failure> failures = save_catalogue(save, file);
    // Runs even when the working file failed, with the same save function, so the result holds at
    // most two entries: the working file, then the backup.
    save_noting_failure(save, catalogue_backup_path(project_files.working_dir, name, timestamp_suffix_now()),
                        failures);
    return failures;
}

my_w_string catalogue_save_failure_message(const std::vector<t_catalogue_save_failure>& failures)
{
    my_w_string words;
    // The translated words are fetched once and repeated for each failure.
    ui_text_to_unicode(ui_texts.cannot_save_the_file, words);
    my_w_string message;
    for (const t_catalogue_save_failure& failure : failures) {
        // A newline goes before every entry but the first; two failures, the first with reason R,
        // give "words: a", "R", "words: b" on three lines.
        if (!message.is_empty())
            message.append_utf8("\n");
        message.append(words);
        message.append_utf8(": ");
        message.append(failure.path);
        if (!failure.reason.empty()) {
            message.append_utf8("\n");
            message.append_utf8(failure.reason.c_str());
        }
    }
    return message;
}

/*
 * Runs the working and backup saves of an edited catalogue and shows one error box listing every
 * file not written; when both saves succeed, nothing is shown.
 */
#include "app/catalogue_save_report.h"

#include "ui/dialog_responder.h"
#include "ui/text_conversion.h"

void save_edited_catalogue(const std::function<bool(const my_w_string& path)>& save, const my_w_string& file,
                           const t_catalogue_backup_name& backup)
{
    const std::vector<t_catalogue_save_failure> failures = save_catalogue_with_backup(save, file, backup);
    if (!failures.empty())
        MessageDlg(to_qstring(catalogue_save_failure_message(failures)), mtError, mbOK);
}

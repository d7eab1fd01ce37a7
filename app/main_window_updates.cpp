// Help > Updates: the check for a newer version, with the addresses and
// time-out of the program's store.

#include "app/main_window.h"
#include "app/product_identity.h"
#include "app/update_check.h"
#include "app/updates_window.h"
#include "storage/project_files.h"

void Tf_main_window::mm_updates_miClick()
{
    t_update_check_settings settings;
    read_update_check_settings(settings, program_registry_key);
    check_for_updates(product_version, settings, dialog_responder(), f_updates_window, this);
}

#pragma once
// The save that follows OK in a catalogue or product editor: the working
// file and its stamped copy, and at once an error box naming every file
// that was not written and why. The edits stay in the catalogue in memory
// whatever the save gave; the exit saves try the working file again.

#include <functional>

#include "app/catalogue_backup.h"

void save_edited_catalogue(const std::function<bool(const my_w_string& path)>& save, const my_w_string& file,
                           const t_catalogue_backup_name& backup);

#pragma once
// Loading the working folder's data files into the program's objects,
// copying them into a new, empty folder, and saving the stock with its
// stamped backup.
//
// A data file that exists but does not load is remembered: before the
// first save over it, its original is copied unchanged into the backup
// folder of its kind, so that the defaults written at exit never destroy
// the only copy of the user's data.

#include <vector>

#include "core/base/my_w_string.h"
#include "core/job/stock_fractional_or_true_shape_array.h"

class t_cutting_engine;

// Loads the files of project_files' working folder into the engine's
// stock, edge bands, extra components and technical parameters,
// materials_types, products_simple, products_complex and app_settings.
// False, nothing loaded, when the folder has no stock file. Without
// "technical.xml" the parameters come from an older version's store values.
bool load_data_files(t_cutting_engine& engine);
bool load_data_files();  // into the program's engine

// Copies the data files, texture pictures and backups of previous_dir
// (ending with "/") into the current working folder, unless that already
// has a stock file. Files already there win for the data files; pictures
// and backups overwrite. Always true.
bool copy_data_files_from_folder(const my_w_string& previous_dir);

// Saves the stock to stock_file and then a stamped copy into
// working_dir + "backup/stock/". False, and no copy, when the first save
// fails.
bool save_stock_file_with_backup(t_stock_fractional_or_true_shape_array& stock, const my_w_string& working_dir,
                                 const my_w_string& stock_file);
// The copy alone: backup/stock/stock2d + stamp + ".xml".
bool save_stock_backup(t_stock_fractional_or_true_shape_array& stock, const my_w_string& working_dir);

// The files that existed but failed to load at the last load_data_files.
// A stock file with a row whose shape could not be read whole is among
// them, though its other rows were loaded: its original must be kept too.
const std::vector<my_w_string>& data_files_that_failed_to_load();
// Those of them that failed only for a shape that could not be read.
const std::vector<my_w_string>& data_files_with_unreadable_shapes();
// Call before saving over a data file: when it is one that failed to load,
// its original is copied once, under a stamped name, into the backup folder
// of its kind (backup/ itself for the settings files), named base +
// "_unreadable" + stamp + extension. False only when such
// a copy was due and could not be made.
bool keep_original_of_unreadable_file(const my_w_string& path);

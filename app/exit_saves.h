#pragma once
// What the program writes back after its window has closed, and the one
// message that names every file it could not write. Qt-free.
//
// The order: the import column orders and (unless stored_working_dir is
// off) WorkingDir in the per-user store, then the stock with its stamped
// backup, "interface.xml", "technical.xml", the extra components, the
// material types, the edge bands, the simple products and the parameterized
// products, so that edits whose save failed in their editor get another
// chance.
//
// A data file that existed but did not load at start-up keeps its
// original: it is copied into the backup folder before being written over,
// and when that copy cannot be made the file is left alone and counted as
// not saved.

#include <vector>

#include "core/base/my_w_string.h"

class t_cutting_engine;

// Waste-history records that could not join their history file at close,
// and the new file beside it that holds them (empty when even that could
// not be written).
struct t_history_fallback {
    my_w_string history_file;
    my_w_string new_file;
};

// Every save is tried; the result lists the files that failed, in order.
std::vector<my_w_string> run_exit_saves(t_cutting_engine& engine, bool store_working_dir);

// "Cannot save the file: <path>" for one file; for several, the same
// words followed by one path a line. Each history file of histories counts
// as a file that failed, and is followed by a line naming the new file
// that took its records: "The waste history records were saved in: <new
// file>". Empty when nothing failed.
my_w_string exit_save_failure_message(const std::vector<my_w_string>& failed,
                                      const std::vector<t_history_fallback>& histories = {});

// The report of the data files that existed but did not load: the text
// "Error loading file." and one path a line, a path also in
// unreadable_shapes followed by ": A shape could not be read.". Empty when
// every file loaded.
my_w_string load_failure_message(const std::vector<my_w_string>& failed,
                                 const std::vector<my_w_string>& unreadable_shapes = {});

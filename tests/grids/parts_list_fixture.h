#pragma once
// A parts grid with the state the parts commands and handlers work on: a
// fresh engine, the changed flag, the current file and project name, the
// two choosers and the three file dialogs, counting the results clears and
// toolbar refreshes.

#include <memory>
#include <string>

#include "grid_fixtures.h"
#include "grids/parts_commands.h"

class parts_list_fixture : public grids_fixture {
protected:
    explicit parts_list_fixture(int data_rows) : grid(parts_grid(data_rows)) {}

    t_parts_list_context context()
    {
        return t_parts_list_context{*grid,          columns.parts, true,          modified,
                                    engine,         current_file,  project_name,  materials,
                                    bands,          open_dialog,   save_dialog,   import_dialog,
                                    group_after_loading,
                                    [this] { ++results_cleared; },
                                    [this] { ++toolbar_updates; }};
    }

    std::unique_ptr<TProfGrid> grid;
    t_cutting_engine engine;
    bool modified = false;
    my_w_string current_file;
    std::string project_name;
    TComboBox materials;
    TComboBox bands;
    TOpenDialog open_dialog;
    TSaveDialog save_dialog;
    TOpenDialog import_dialog;
    bool group_after_loading = false;
    int results_cleared = 0;
    int toolbar_updates = 0;
};

#pragma once
// The layout print options that earlier versions kept in the per-user
// store. They are read once per start, over what the settings file held,
// and never written back: the settings file keeps them from then on.

#include "storage/cad_font.h"
#include "storage/print_options.h"

class t_registry;

// Reads the values found under the program's key into the options and the
// print font, in the stored order; a missing key or value changes nothing,
// and a value of the wrong type ends the reading, keeping what was read
// before it. The values read are then taken into the ranges a print can
// use, as are those the settings file brought.
void import_print_options_2d(t_registry& registry, t_print_options& options, t_cad_font& print_font);

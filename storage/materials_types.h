#pragma once

#include "core/job/sheets_bars_fractional_array.h"

// The program's catalogue of sheet and bar material types.
extern t_materials_types materials_types;

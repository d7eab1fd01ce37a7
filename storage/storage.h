#pragma once

#include "storage/adhesive_labels_settings.h"
#include "storage/cad_font.h"
#include "storage/cols_as_strings.h"
#include "storage/column_entry.h"
#include "storage/column_set.h"
#include "storage/column_sets.h"
#include "storage/columns_settings.h"
#include "storage/grid_column_layouts.h"

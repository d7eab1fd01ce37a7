#pragma once
// The results views: sheet coordinates and hit tests, sheet drawings and
// the texts inside their pieces.

#include "views/piece_texts.h"
#include "views/sheet_coordinates.h"
#include "views/sheet_layout.h"

#pragma once

#include "engine/catalogue_additions.h"
#include "engine/cutting_engine.h"

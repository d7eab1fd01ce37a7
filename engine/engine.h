#pragma once

#include "engine/cutting_engine.h"

#pragma once

#include "arrange/manual_arrange_2d.h"

#pragma once

#include "optim1d/activity.h"
#include "optim1d/int_solver.h"
#include "optim1d/matrix.h"
#include "optim1d/simplex.h"

#pragma once

// The data model in four rooms:
//   base      numbers, tolerances, strings, lists, errors, sorting, XML values and files
//   geometry  points, angles, arcs, circles, polygons, offsetting, scan lines, shapes with holes
//   job       parameters, per-side records, catalogues, sheet and bar types, parts, stock
//   results   linear, rectangular and free-shape results, statistics, the common multiplier, trims
#include "core/base/base.h"
#include "core/geometry/geometry.h"
#include "core/job/job.h"
#include "core/results/results.h"

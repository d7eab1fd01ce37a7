/*
 * Defines the single global catalogue of material types declared in the header.
 */
#include "storage/materials_types.h"

t_materials_types materials_types;

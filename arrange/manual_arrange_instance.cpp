/*
 * Defines the shared pointer to the hand-edited sheet model, initially null.
 */
#include "arrange/manual_arrange_instance.h"

t_manual_arrange_2d* manual_arrange_2d = nullptr;

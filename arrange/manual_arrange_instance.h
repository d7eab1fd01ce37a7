#pragma once

#include "arrange/manual_arrange_2d.h"

// The program's one model of the sheet under hand editing; start-up creates
// it after the engine and deletes it at exit.
extern t_manual_arrange_2d* manual_arrange_2d;

#pragma once

#include "core/bubble_sort.h"
#include "core/error_with_info_simple.h"
#include "core/list_double_link.h"
#include "core/list_single_link.h"
#include "core/random_generator.h"
#include "core/tolerance.h"
#include "core/my_utf8_string.h"
#include "core/my_w_string.h"
#include "core/string_functions.h"
#include "core/error_with_info.h"
#include "core/fractional_double.h"
#include "core/xml_value.h"

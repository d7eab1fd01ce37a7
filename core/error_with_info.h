#pragma once

#include "core/error_with_info_simple.h"
#include "core/fractional_double.h"

// The engine's coded result record: the base codes and details plus five
// exact user-unit values (the offending sizes of a failed check).
class t_error_with_info : public t_error_with_info_simple {
public:
    t_error_with_info() { t_error_with_info::reset(); }

    void reset() override;

    fractional_double fractional_details[5];
};

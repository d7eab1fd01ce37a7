#pragma once

#include "core/base/error_with_info_simple.h"
#include "core/base/fractional_double.h"

// The engine's coded result record: the base codes and details plus five
// exact user-unit values (the offending sizes of a failed check).
class t_error_with_info : public t_error_with_info_simple {
public:
    t_error_with_info() { t_error_with_info::reset(); }

    void reset() override;

    fractional_double fractional_info[5];
};

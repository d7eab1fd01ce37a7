#pragma once

// Coded outcome of a run: optimisers and the engine report failure through
// such a record rather than by exceptions.
class t_error_with_info_simple {
public:
    t_error_with_info_simple() { t_error_with_info_simple::reset(); }
    virtual ~t_error_with_info_simple() = default;

    virtual void reset();

    int error_code = 0;
    int second_code = 0;
    int int_info[5] = {};
    double double_info[5] = {};
};

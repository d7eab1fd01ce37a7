#pragma once

// A callback record shared by the optimiser facades: a plain function and
// the pointer it is called with. Invoking an empty record does nothing.
struct t_engine_callback {
    void (*function)(void* user_data) = nullptr;
    void* user_data = nullptr;

    void clear()
    {
        function = nullptr;
        user_data = nullptr;
    }
    bool empty() const { return function == nullptr; }
    void operator()() const
    {
        if (function)
            function(user_data);
    }
};

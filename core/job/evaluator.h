#pragma once
// The door through which grids check a formula typed into a parameterized
// product's parts grid. The products folder, which comes after the grids in
// the build order, holds the arithmetic evaluator itself and installs its
// maker here at start-up; tests install a fake.
//
// A caller makes one evaluator per check with the product's variables lent to
// it (the evaluator never owns or frees them), sets the text, parses it and
// lets the evaluator go.

#include <functional>
#include <memory>

class t_variables_array;  // the named variables of a parameterized product

class t_evaluator {
public:
    virtual ~t_evaluator() = default;

    // Replaces the expression by a copy of the text (null: no text).
    virtual void set_expression(const char16_t* text) = 0;
    // Parses the expression against the variables; false on a syntax error,
    // with stop_position where parsing stopped (callers show it).
    virtual bool parse(int& stop_position) = 0;
};

using t_evaluator_maker = std::function<std::unique_ptr<t_evaluator>(const t_variables_array* lent_variables)>;

// The program's maker; empty until the products folder installs one.
t_evaluator_maker& evaluator_maker();

// An evaluator from the installed maker, or null when none is installed.
std::unique_ptr<t_evaluator> make_evaluator(const t_variables_array* lent_variables);

#pragma once
// The arithmetic of a parameterized product's sizes: a formula text over the
// product's named variables, checked and computed. It knows "+", "-", "*",
// "/", parentheses, "abs(...)", decimal numbers and variable names; no unary
// minus, no exponents, no other functions.
//
// How a caller drives it: make one evaluator, lend it the product's
// variables (it never owns or frees them, so the caller may let either go
// first), and for each formula set the text, validate it (or parse: the
// same check under the grids' name) and, where a value is wanted and the
// text is valid, evaluate it. evaluate answers 0 with a finite value, 3
// when a divisor lies below 1e-6 in absolute value, or 4 for anything else.
//
// Formulas are stored texts: "." is their decimal character whatever the
// user's locale, and a number converts the same everywhere. A text longer
// than max_text_length or nested deeper than max_nesting ("(" and "abs("
// alike) is refused, which bounds every recursion over it.

#include <cstdint>
#include <memory>
#include <string>

class t_variables_array;

class t_tree_node {
public:
    int32_t code = -1;
    double value = 0.0;
    std::unique_ptr<t_tree_node> left;
    std::unique_ptr<t_tree_node> right;
};

class t_evaluator {
public:
    // Token codes; 0 and above is an operand: a variable's index, or a
    // number whose code is the variables' count.
    enum : int32_t {
        token_none = -1,
        token_open = -2,
        token_close = -3,
        token_plus = -4,
        token_minus = -5,
        token_times = -6,
        token_divide = -7,
        token_abs = -8,
    };
    // evaluate's error codes.
    enum : int { error_none = 0, error_small_divisor = 3, error_not_evaluable = 4 };

    // A real formula holds a few dozen characters and a handful of levels;
    // these leave ample room and keep the stack safe from pasted or stored
    // monsters.
    static constexpr int max_text_length = 1000;
    static constexpr int max_nesting = 64;
    static constexpr double min_divisor = 1e-6;
    static constexpr const char* version = "2025.4.12.0";

    explicit t_evaluator(const t_variables_array* lent_variables = nullptr) : variables(lent_variables) {}
    ~t_evaluator() = default;
    t_evaluator(const t_evaluator&) = delete;
    t_evaluator& operator=(const t_evaluator&) = delete;

    // Borrowed, never freed here; null means no variables.
    const t_variables_array* variables = nullptr;

    // Keeps a copy of the text; null leaves no text, which validates and
    // evaluates as an empty one.
    void set_expression(const char16_t* text);

    // True when the text is a well-formed formula over the variables; false
    // with position where the check stopped (always within 0..length).
    bool validate(int& position) const;
    bool parse(int& position) const { return validate(position); }

    // Parses the text anew and computes it; error 0, 3 or 4 (the value is
    // then 0). Holds no tree afterwards.
    double evaluate(int& error);

    // The tree of the text, kept until the next evaluate or build_tree;
    // false when the text lies beyond the bounds (no tree is then held).
    bool build_tree();
    const t_tree_node* tree() const { return root_.get(); }
    static void release_tree(std::unique_ptr<t_tree_node>& node) { node.reset(); }

private:
    struct t_token {
        int32_t code = token_none;
        double value = 0.0;
    };

    int variables_count() const;
    t_token next_token(int& position) const;
    std::unique_ptr<t_tree_node> parse_expression(int depth);
    std::unique_ptr<t_tree_node> parse_term(int depth);
    std::unique_ptr<t_tree_node> parse_factor(int depth);
    double evaluate_node(const t_tree_node* node, int& error) const;

    std::unique_ptr<t_tree_node> root_;
    t_token current_;
    int parse_position_ = 0;
    bool too_deep_ = false;
    bool has_expression_ = false;
    std::u16string expression_;
};

// A real evaluator with the variables lent to it.
std::unique_ptr<t_evaluator> make_evaluator(const t_variables_array* lent_variables);

// A number as a formula writes it: digits, optionally "." and more digits,
// at most 15 characters, read the same in every locale. False, value left
// alone, for anything else.
bool parse_formula_number(const char16_t* text, double& value);

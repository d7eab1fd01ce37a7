/*
 * Checks and computes formula texts. next_token turns the text into codes, and a number's code is
 * the variables' count, so it never clashes with a variable's index. validate walks those tokens
 * through a table of allowed neighbours, then checks the parentheses and the characters.
 * build_tree runs a recursive descent (expression over terms over factors) that shares current_
 * and parse_position_ as its cursor. evaluate rebuilds the tree on each call, walks it with
 * evaluate_node and drops it again, and first_too_deep bounds the nesting before either path
 * recurses.
 */
#include "core/job/evaluator.h"

#include <charconv>
#include <cmath>

#include "core/job/variables_array.h"

namespace {

bool is_blank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool is_digit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// "A" to "z" takes in the six characters between the two alphabets, as
// names always have.
bool is_name_char(char16_t c)
{
    return (c >= u'A' && c <= u'z') || c == u'_' || is_digit(c);
}

bool is_ascii_letter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool is_operator(int32_t code)
{
    return code == t_evaluator::token_plus || code == t_evaluator::token_minus || code == t_evaluator::token_times ||
           code == t_evaluator::token_divide;
}

// The deepest "(" reached from the start, counting as the parenthesis check
// does; a text too deep is refused before anything recurses over it.
// Returns the position of the first "(" beyond the bound, or -1.
int first_too_deep(const std::u16string& text)
{
    // Example: with max_nesting 64, a text of 65 "(" in a row returns 64, the index of the 65th. A
    // stray ")" at depth 0 is ignored here and left to validate's own balance check.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'(') {
            if (++depth > t_evaluator::max_nesting)
                return static_cast<int>(i);
        } else if (text[i] == u')' && depth > 0) {
            --depth;
        }
    }
    return -1;
}

}  // namespace

bool parse_formula_number(const char16_t* text, double& value)
{
    if (!text)
        return false;
    // The buffer holds fifteen characters and a spare byte, and the length check below refuses a
    // sixteenth character before it is stored.
    char narrow[16];
    int length = 0;
    bool point = false;
    for (; text[length] != u'\0'; ++length) {
        if (length >= 15)
            return false;
        const char16_t c = text[length];
        // A "." counts only after at least one digit and only once, so ".5" and "1.2.3" are
        // refused and "12.5" passes.
        if (c == u'.' && length > 0 && !point)
            point = true;
        else if (!is_digit(c))
            return false;
        narrow[length] = static_cast<char>(c);
    }
    if (length == 0)
        return false;
    double x = 0.0;
    // from_chars reads the same in every locale and must consume the whole run; a result that is
    // not finite is refused as well.
    const auto [end, error] = std::from_chars(narrow, narrow + length, x);
    if (error != std::errc() || end != narrow + length || !std::isfinite(x))
        return false;
    value = x;
    return true;
}

std::unique_ptr<t_evaluator> make_evaluator(const t_variables_array* lent_variables)
{
    return std::make_unique<t_evaluator>(lent_variables);
}

void t_evaluator::set_expression(const char16_t* text)
{
    // has_expression_ keeps a null text apart from an empty one, though both fail validate and
    // evaluate.
    has_expression_ = text != nullptr;
    expression_ = text ? text : u"";
}

int t_evaluator::variables_count() const
{
    return variables ? variables->count() : 0;
}

t_evaluator::t_token t_evaluator::next_token(int& position) const
{
    t_token token;
    const std::u16string& s = expression_;
    const int n = static_cast<int>(s.size());
    const auto at = [&](int i) { return s[static_cast<std::size_t>(i)]; };
    // Blanks between tokens are skipped here, and the end of the text gives token_none with
    // position at the length.
    while (position < n && is_blank(at(position)))
        ++position;
    if (position >= n)
        return token;

    switch (at(position)) {
    case u'(': ++position; token.code = token_open; return token;
    case u')': ++position; token.code = token_close; return token;
    case u'+': ++position; token.code = token_plus; return token;
    case u'-': ++position; token.code = token_minus; return token;
    case u'*': ++position; token.code = token_times; return token;
    case u'/': ++position; token.code = token_divide; return token;
    default: break;
    }

    if (is_digit(at(position))) {
        const int start = position;
        while (position < n && is_digit(at(position)))
            ++position;
        if (position < n && at(position) == u'.') {
            ++position;
            while (position < n && is_digit(at(position)))
                ++position;
        } else if (position < n && is_blank(at(position))) {
            // A number followed by a blank never converts: "1 1/2" is no
            // number, and the whole run is passed over.
            while (position < n && is_blank(at(position)))
                ++position;
            if (position < n && is_digit(at(position)))
                while (position < n && (is_digit(at(position)) || at(position) == u'/' || is_blank(at(position))))
                    ++position;
        }
        const std::u16string run = s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(position - start));
        // A number takes the code variables_count(), one past the last variable index: with 3
        // variables, "2.5" becomes code 3 with value 2.5. A run that does not convert keeps
        // token_none with value 0.
        if (parse_formula_number(run.c_str(), token.value))
            token.code = variables_count();
        else
            token.value = 0.0;
        return token;
    }

    // abs is taken only when "abs(" is followed by at least one more character. Position stops on
    // the "(", which is then returned as its own token; otherwise "abs" is read as a name.
    if (n - position >= 5 && at(position) == u'a' && at(position + 1) == u'b' && at(position + 2) == u's' &&
        at(position + 3) == u'(') {
        position += 3;
        token.code = token_abs;
        return token;
    }

    // Any other character leaves position unmoved and, with no name run, returns token_none, and
    // validate then stops on it.
    const int start = position;
    while (position < n && is_name_char(at(position)))
        ++position;
    // Without variables a name stays token_none; with them, the code is whatever find_by_name
    // answers for that run.
    if (position > start && variables)
        token.code = variables->find_by_name(s.c_str() + start, position - start);
    return token;
}

bool t_evaluator::validate(int& position) const
{
    const std::u16string& s = expression_;
    const int n = static_cast<int>(s.size());
    // Position starts at 0, so an early false reports the start of the text.
    position = 0;
    if (!has_expression_ || n == 0)
        return false;
    if (n > max_text_length) {
        position = max_text_length;
        return false;
    }
    if (const int deep = first_too_deep(s); deep >= 0) {
        position = deep;
        return false;
    }

    t_token token = next_token(position);
    if (!(token.code == token_open || token.code == token_abs || token.code >= 0))
        return false;
    int32_t previous = token.code;
    while (position < n) {
        token = next_token(position);
        const int32_t next = token.code;
        if (next == token_none)
            return false;
        // The table of neighbours: after "abs" only "(" may follow; after an operator or "(", an
        // operand, "(" or "abs"; after ")" or an operand, an operator or ")". For "2*(a+1)" every
        // step passes, while "2(" fails at the "(".
        bool allowed = false;
        if (previous == token_abs)
            allowed = next == token_open;
        else if (is_operator(previous) || previous == token_open)
            allowed = next == token_open || next == token_abs || next >= 0;
        else  // ")" or an operand
            allowed = is_operator(next) || next == token_close;
        if (!allowed)
            return false;
        previous = next;
    }
    // A text may not end while still waiting for an operand: "1+" fails with position at the
    // length.
    if (is_operator(previous) || previous == token_open) {
        position = n;
        return false;
    }

    // The balance is counted over raw characters: ")(" fails on the first ")", and "((1)" fails
    // with depth 1 left over.
    int depth = 0;
    for (position = 0; position < n; ++position) {
        if (s[static_cast<std::size_t>(position)] == u'(') {
            ++depth;
        } else if (s[static_cast<std::size_t>(position)] == u')') {
            if (depth == 0)
                return false;
            --depth;
        }
    }
    if (depth > 0)
        return false;

    // The tokenizer skips blanks and accepts the six characters between "Z" and "a" in names, but
    // this pass refuses both, so a valid text holds neither.
    for (position = 0; position < n; ++position) {
        const char16_t c = s[static_cast<std::size_t>(position)];
        if (!(is_digit(c) || is_ascii_letter(c) || c == u'.' || c == u'(' || c == u')' || c == u'_' || c == u'+' ||
              c == u'-' || c == u'*' || c == u'/'))
            return false;
    }
    return true;
}

bool t_evaluator::build_tree()
{
    // Any earlier tree and the cursor state are dropped first, so a refused text leaves no tree
    // behind.
    release_tree(root_);
    current_ = t_token();
    parse_position_ = 0;
    too_deep_ = false;
    if (static_cast<int>(expression_.size()) > max_text_length || first_too_deep(expression_) >= 0)
        return false;
    root_ = parse_expression(0);
    if (too_deep_) {
        release_tree(root_);
        return false;
    }
    return true;
}

std::unique_ptr<t_tree_node> t_evaluator::parse_expression(int depth)
{
    std::unique_ptr<t_tree_node> tree = parse_term(depth);
    // The loop is left-associative: "8-3-2" builds (8-3)-2, which is 3. parse_term leaves the
    // token that follows its term in current_, and this loop reads it.
    while (current_.code == token_plus || current_.code == token_minus) {
        auto node = std::make_unique<t_tree_node>();
        node->code = current_.code;
        node->left = std::move(tree);
        node->right = parse_term(depth);
        tree = std::move(node);
    }
    return tree;
}

std::unique_ptr<t_tree_node> t_evaluator::parse_term(int depth)
{
    std::unique_ptr<t_tree_node> tree = parse_factor(depth);
    // The token after each factor is read here unconditionally. After a parenthesized factor,
    // current_ holds its ")", which this read steps past, so ")" needs no check of its own.
    // Example "(1+2)*3": the inner expression ends on ")", and this read then yields "*".
    current_ = next_token(parse_position_);
    while (current_.code == token_times || current_.code == token_divide) {
        auto node = std::make_unique<t_tree_node>();
        node->code = current_.code;
        node->left = std::move(tree);
        node->right = parse_factor(depth);
        current_ = next_token(parse_position_);
        tree = std::move(node);
    }
    return tree;
}

std::unique_ptr<t_tree_node> t_evaluator::parse_factor(int depth)
{
    current_ = next_token(parse_position_);
    const bool opens = current_.code == token_open || current_.code == token_abs;
    if (opens && depth >= max_nesting) {
        // Only a text that nobody validated gets here; it is not evaluated.
        too_deep_ = true;
        return std::make_unique<t_tree_node>();
    }
    if (current_.code == token_open)
        return parse_expression(depth + 1);
    if (current_.code == token_abs) {
        current_ = next_token(parse_position_);  // the "(" that always follows
        auto node = std::make_unique<t_tree_node>();
        node->code = token_abs;
        node->left = parse_expression(depth + 1);
        return node;
    }
    // Anything else becomes a leaf with the token's code; a ")" or token_none here gives a leaf
    // with a negative code, which evaluate_node refuses with 4.
    auto leaf = std::make_unique<t_tree_node>();
    leaf->code = current_.code;
    leaf->value = current_.value;
    return leaf;
}

double t_evaluator::evaluate_node(const t_tree_node* node, int& error) const
{
    // Once an error is set, every further node returns 0 without work, so the first error found is
    // the one reported.
    if (error != error_none)
        return 0.0;
    if (!node) {
        error = error_not_evaluable;
        return 0.0;
    }
    double result = 0.0;
    switch (node->code) {
    case token_plus:
    case token_minus:
    case token_times: {
        if (!node->left || !node->right) {
            error = error_not_evaluable;
            return 0.0;
        }
        const double left = evaluate_node(node->left.get(), error);
        const double right = evaluate_node(node->right.get(), error);
        if (error != error_none)
            return 0.0;
        result = node->code == token_plus ? left + right : node->code == token_minus ? left - right : left * right;
        break;
    }
    case token_divide: {
        if (!node->left || !node->right) {
            error = error_not_evaluable;
            return 0.0;
        }
        // The divisor is computed and checked before the dividend, so in "x/0" the small divisor
        // gives 3 before x is looked at. Example: 1/0.0000005 fails with 3, since 5e-7 lies below
        // 1e-6.
        const double divisor = evaluate_node(node->right.get(), error);
        if (error != error_none)
            return 0.0;
        if (std::fabs(divisor) < min_divisor) {
            error = error_small_divisor;
            return 0.0;
        }
        const double dividend = evaluate_node(node->left.get(), error);
        if (error != error_none)
            return 0.0;
        result = dividend / divisor;
        break;
    }
    case token_abs:
        if (!node->left) {
            error = error_not_evaluable;
            return 0.0;
        }
        result = std::fabs(evaluate_node(node->left.get(), error));
        if (error != error_none)
            return 0.0;
        break;
    default:
        if (node->code < 0) {
            error = error_not_evaluable;
            return 0.0;
        }
        // An operand code below the variables' count reads that variable's value at evaluation
        // time; a number's code equals the count, so its stored value is used instead.
        result = node->code < variables_count() ? (*variables)[node->code].value : node->value;
        break;
    }
    // Nothing raises on an overflow, and a variable read from a file may
    // hold an infinity or not-a-number: such a value is no size.
    if (!std::isfinite(result)) {
        error = error_not_evaluable;
        return 0.0;
    }
    return result;
}

double t_evaluator::evaluate(int& error)
{
    error = error_none;
    double value = 0.0;
    // Any exception thrown while building or walking the tree, such as a failed allocation, turns
    // into error 4.
    try {
        if (!has_expression_ || !build_tree()) {
            error = error_not_evaluable;
        } else {
            value = evaluate_node(root_.get(), error);
        }
    } catch (...) {
        error = error_not_evaluable;
    }
    // The tree is dropped on every path, so evaluate never leaves one behind for tree().
    release_tree(root_);
    return error == error_none ? value : 0.0;
}

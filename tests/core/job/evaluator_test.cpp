/*
 * Tests t_evaluator, which checks and computes formulas over numbers, named variables, the four
 * operators, parentheses and abs(). validate reports whether a text is well formed and, when it is
 * not, the position where the check stopped. evaluate returns the value with error 0, or 0.0 with
 * error 3 for a divisor below 1e-6 in size or error 4 for a text it cannot evaluate or a value
 * that is not finite. Fixed tables cover precedence, rejected texts and the length and nesting
 * bounds. A random expression generator checks computed values against its own reference values,
 * and a fuzz loop checks that every answer stays within those codes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "comma_locale.h"
#include "core/job/evaluator.h"
#include "core/job/variables_array.h"

namespace {

// Variables are appended in the given order, so duplicate names stay and the lookup tests can see
// which one wins.
t_variables_array variables_of(std::initializer_list<std::pair<const char16_t*, double>> pairs)
{
    t_variables_array list;
    for (const auto& [name, value] : pairs) {
        t_variable& variable = list.items.emplace_back();
        variable.set_name(name);
        variable.value = value;
    }
    return list;
}

// Widens each byte to one char16_t, which is right only for the ASCII texts these tests build.
std::u16string wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// The -1 defaults show when validate or evaluate did not set their output.
struct t_evaluation {
    bool valid = false;
    int position = -1;
    int error = -1;
    double value = 0.0;
};

// evaluate runs even when validate fails, so each test can check both the position and the error
// code of any text.
t_evaluation run(const std::u16string& text, const t_variables_array* variables)
{
    t_evaluator evaluator(variables);
    evaluator.set_expression(text.c_str());
    t_evaluation outcome;
    outcome.valid = evaluator.validate(outcome.position);
    outcome.value = evaluator.evaluate(outcome.error);
    return outcome;
}

const t_variables_array sizes = variables_of({{u"L", 600}, {u"W", 400}});

struct value_case {
    const char16_t* text;
    double value;
};

TEST(Evaluator, ValidFormulasComputeWithPrecedenceAndLeftAssociativity)
{
    const value_case cases[] = {
        {u"2+3*4", 14},          {u"(2+3)*4", 20},       {u"8/2/2", 2},          {u"8-2-2", 4},
        {u"abs(2-5)", 3},        {u"2*abs(1-4)", 6},     {u"abs(abs(1-3)-5)", 3}, {u"L-2*18", 564},
        {u"W/2", 200},           {u"0.5", 0.5},          {u"(0-1)*L", -600},     {u"1/0.000001", 1e6},
        {u"1/(0-0.000001)", -1e6}, {u"123456789012345", 123456789012345.0}, {u"L/2.5", 240},
        {u"((((1))))", 1},       {u"2*3/4*5", 7.5},      {u"10-4+3", 9},         {u"1.", 1},
    };
    for (const value_case& c : cases) {
        const t_evaluation outcome = run(c.text, &sizes);
        EXPECT_TRUE(outcome.valid) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
        EXPECT_EQ(outcome.error, 0);
        // The tolerance is relative: for 1e6 it allows an error of 1e-6.
        EXPECT_NEAR(outcome.value, c.value, std::fabs(c.value) * 1e-12);
    }
}

struct invalid_case {
    const char16_t* text;
    int position;
};

TEST(Evaluator, InvalidFormulasStopWhereTheCheckFailed)
{
    const invalid_case cases[] = {
        {u"", 0},           // nothing to read
        {u"-5", 1},         // no unary minus
        {u"2*-3", 3},       // operator after operator
        {u"2+", 2},         // ends on an operator: the end of the text
        {u"(2+3", 4},       // unclosed: the end of the text
        {u"2+3)", 3},       // ")" at depth 0
        {u"()", 2},         // ")" right after "("
        {u"2(3)", 2},       // "(" after an operand
        {u"(2)(3)", 4},     // "(" after ")"
        {u"2 +3", 2},       // a number followed by a blank is no number
        {u"2+ 3", 2},       // the character check finds the blank
        {u"2+3 ", 4},       // a trailing blank
        {u" 2+3", 0},       // a leading blank
        {u"1 1/2", 5},      // no mixed fractions
        {u".5", 0},         // numbers start with a digit
        {u"l-2", 1},        // names are case-sensitive
        {u"X+1", 1},        // no such variable
        {u"1234567890123456", 16},  // sixteen characters
        {u"2,5", 1},        // "," is no decimal character
        {u"abs(", 3},       // too short for the function: "abs" is no name here
        {u"abs2", 4},
        {u"L%2", 1},
        {u"2+\u00e9", 2},
    };
    for (const invalid_case& c : cases) {
        const t_evaluation outcome = run(c.text, &sizes);
        const std::u16string text(c.text);
        EXPECT_FALSE(outcome.valid) << std::string(text.begin(), text.end());
        EXPECT_EQ(outcome.position, c.position) << std::string(text.begin(), text.end());
    }
}

TEST(Evaluator, SmallDivisorsAreErrorThreeOnBothSides)
{
    // A divisor of 1e-6 itself still works (see 1/0.000001 above), while 0.0000009 or an exact
    // zero on either side gives error 3. Such texts are still valid, and their value is 0.
    for (const char16_t* text : {u"1/0", u"1/0.0000009", u"1/(0-0.0000009)", u"1/(L-600)", u"2*(1/(W-W))+1"}) {
        const t_evaluation outcome = run(text, &sizes);
        EXPECT_TRUE(outcome.valid);
        EXPECT_EQ(outcome.error, 3);
        EXPECT_EQ(outcome.value, 0.0);
    }
}

TEST(Evaluator, NamesAreExactAndTheFirstEqualNameWins)
{
    // Lookup matches the exact name, and the first "a" (1) wins over the later 3. "abs" is read as
    // the variable 7 unless "(" follows it: abs+1 = 8 and abs*abs(0-2) = 7 x 2 = 14.
    const t_variables_array list = variables_of({{u"a", 1}, {u"A", 2}, {u"a", 3}, {u"abs", 7}, {u"x_1", 5}});
    const value_case cases[] = {
        {u"a", 1}, {u"A", 2}, {u"abs+1", 8}, {u"abs(0-1)", 1}, {u"abs*abs(0-2)", 14}, {u"x_1*2", 10},
    };
    for (const value_case& c : cases) {
        const t_evaluation outcome = run(c.text, &list);
        EXPECT_TRUE(outcome.valid);
        EXPECT_EQ(outcome.error, 0);
        EXPECT_EQ(outcome.value, c.value);
    }
    // Without a list only numbers are known.
    EXPECT_FALSE(run(u"a+1", nullptr).valid);
    EXPECT_EQ(run(u"2*3", nullptr).value, 6);
}

// Closes as many parentheses as were opened. For example nested(2, "(abs(") gives "(abs((abs(1"
// followed by four ")".
std::string nested(int levels, const std::string& open)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    text += "1";
    const auto opened = levels * static_cast<int>(std::count(open.begin(), open.end(), '('));
    for (int i = 0; i < opened; ++i)
        text += ")";
    return text;
}

TEST(Evaluator, BoundsOnLengthAndNesting)
{
    // "11" plus 499 copies of "+1" is 1000 characters long and evaluates to 11 + 499 = 510. One
    // more character is rejected at position 1000 with error 4.
    std::string longest = "11";
    while (longest.size() < 1000)
        longest += "+1";
    ASSERT_EQ(longest.size(), 1000u);
    t_evaluation outcome = run(wide(longest), nullptr);
    EXPECT_TRUE(outcome.valid);
    EXPECT_EQ(outcome.error, 0);
    EXPECT_EQ(outcome.value, 510);

    outcome = run(wide(longest + "1"), nullptr);
    EXPECT_FALSE(outcome.valid);
    EXPECT_EQ(outcome.position, 1000);
    EXPECT_EQ(outcome.error, 4);

    // Thirty-two "(abs(" levels hold 64 parentheses, as do 64 levels of "(" or "abs(", so each
    // case sits at the same depth. One more outer "(" fails at the innermost "(", with error 4.
    for (const std::string open : {"(", "abs(", "(abs("}) {
        const int deepest = open == "(abs(" ? 32 : 64;
        outcome = run(wide(nested(deepest, open)), nullptr);
        EXPECT_TRUE(outcome.valid) << open;
        EXPECT_EQ(outcome.error, 0);
        EXPECT_EQ(outcome.value, 1);
        const std::string deeper = "(" + nested(deepest, open) + ")";
        outcome = run(wide(deeper), nullptr);
        EXPECT_FALSE(outcome.valid) << open;
        EXPECT_EQ(outcome.position, static_cast<int>(deeper.find_last_of('(')));
        EXPECT_EQ(outcome.error, 4);
    }
    // A very deep text that nobody validated is not parsed at all.
    t_evaluator evaluator;
    const std::u16string monster(200000, u'(');
    evaluator.set_expression(monster.c_str());
    int error = 0;
    EXPECT_EQ(evaluator.evaluate(error), 0.0);
    EXPECT_EQ(error, 4);
}

TEST(Evaluator, ValuesThatAreNotFiniteAreErrorFour)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const t_variables_array list = variables_of({{u"I", inf}, {u"N", nan}, {u"L", 600}});
    // Twenty-three factors of about 1e15 reach about 1e345, past the largest double, so the
    // product becomes infinite.
    std::string overflow = "999999999999999";
    for (int i = 0; i < 22; ++i)
        overflow += "*999999999999999";
    // A variable that is not finite gives error 4 even in L/I*0, where 600/inf*0 would come to
    // zero. In 1/(1/overflow) the divisor's error 4 is what comes out, not the small-divisor error
    // 3.
    for (const std::u16string& text :
         {std::u16string(u"I"), std::u16string(u"N+1"), std::u16string(u"1/N"), std::u16string(u"L/I*0"),
          std::u16string(u"abs(N)"), std::u16string(u"I-I"), wide(overflow), wide("1/(1/" + overflow + ")")}) {
        const t_evaluation outcome = run(text, &list);
        EXPECT_TRUE(outcome.valid);
        EXPECT_EQ(outcome.error, 4) << std::string(text.begin(), text.end());
        EXPECT_EQ(outcome.value, 0.0);
    }
}

TEST(Evaluator, NoTextBehavesAsAnEmptyText)
{
    t_evaluator evaluator(&sizes);
    int position = 7;
    // An evaluator that was never given a text behaves as if it had an empty one: position 0 and
    // error 4.
    EXPECT_FALSE(evaluator.validate(position));
    EXPECT_EQ(position, 0);
    int error = 0;
    evaluator.evaluate(error);
    EXPECT_EQ(error, 4);

    evaluator.set_expression(u"L");
    // A null text replaces the earlier "L" rather than keeping it.
    evaluator.set_expression(nullptr);
    EXPECT_FALSE(evaluator.parse(position));
    EXPECT_EQ(position, 0);
    evaluator.evaluate(error);
    EXPECT_EQ(error, 4);
}

TEST(Evaluator, TheLentListOutlivesTheEvaluator)
{
    auto list = std::make_unique<t_variables_array>(variables_of({{u"L", 600}}));
    {
        // Destroying the evaluator leaves the list it was lent unchanged.
        std::unique_ptr<t_evaluator> evaluator = make_evaluator(list.get());
        evaluator->set_expression(u"L/2");
        int error = 0;
        EXPECT_EQ(evaluator->evaluate(error), 300);
    }
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->items[0].value, 600);
}

TEST(Evaluator, TheDecimalPointHoldsUnderADecimalCommaLocale)
{
    comma_locale_scope comma;
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    // Numbers use "." whatever the locale, so 600/2.5 + 0.25 = 240.25, and "2,5" is rejected even
    // where "," is the locale's decimal character.
    const t_evaluation outcome = run(u"L/2.5+0.25", &sizes);
    EXPECT_TRUE(outcome.valid);
    EXPECT_EQ(outcome.error, 0);
    EXPECT_EQ(outcome.value, 240.25);
    EXPECT_FALSE(run(u"L/2,5", &sizes).valid);
    double x = 0;
    EXPECT_TRUE(parse_formula_number(u"12.75", x));
    EXPECT_EQ(x, 12.75);
}

TEST(Evaluator, PlainNumbersAreWrittenAsFormulasWriteThem)
{
    double x = -1;
    for (const char16_t* good : {u"0", u"12", u"0.5", u"3.", u"123456789012345", u"1234567890123.5"}) {
        EXPECT_TRUE(parse_formula_number(good, x));
    }
    // Only the formula's number form is accepted: a leading digit, at most one ".", at most
    // fifteen characters, and no sign, exponent or blank. On failure x keeps its old value.
    for (const char16_t* bad : {u"", u".5", u"-1", u"+1", u"1e3", u"1.2.3", u" 1", u"1 ", u"inf", u"nan",
                                u"1234567890123456", u"1,5"}) {
        x = -1;
        EXPECT_FALSE(parse_formula_number(bad, x));
        EXPECT_EQ(x, -1);
    }
}

// Random expression trees whose value is computed as they are built, in the
// evaluator's order (a divisor before its dividend), and printed with the
// parentheses they need.
class t_formula_generator {
public:
    explicit t_formula_generator(unsigned seed) : random_(seed) {}

    // Z = 0 gives exact zero divisors, h_2 = 0.5 an underscore in a name, and abs = 3 a variable
    // that shares the function's name.
    const t_variables_array variables =
        variables_of({{u"L", 600}, {u"W", 400}, {u"d", 18}, {u"h_2", 0.5}, {u"Z", 0}, {u"abs", 3}});

    struct t_formula {
        std::string text;
        double value = 0.0;
        int error = 0;
        // Parent nodes use precedence to decide which children need parentheses; leaves and abs()
        // stay at 3.
        int precedence = 3;  // 1 sum, 2 product, 3 atom
    };

    t_formula make(int depth)
    {
        // Depth 0 always gives a leaf, and any other depth gives one a quarter of the time, so the
        // trees vary in shape.
        if (depth == 0 || pick(4) == 0)
            return leaf();
        const int kind = pick(5);
        if (kind == 4) {
            t_formula inner = make(depth - 1);
            t_formula f;
            f.text = "abs(" + inner.text + ")";
            f.error = inner.error;
            f.value = inner.error ? 0.0 : std::fabs(inner.value);
            return f;
        }
        // kind 0 to 3 picks one of the four operators, and kind 4 picks abs().
        const char op = "+-*/"[kind];
        const int precedence = op == '+' || op == '-' ? 1 : 2;
        t_formula left = make(depth - 1);
        t_formula right = make(depth - 1);
        t_formula f;
        f.precedence = precedence;
        // A left child is wrapped only when its precedence is lower. A right child is also wrapped
        // at equal precedence, because the operators group from the left: 8-(2-2) needs its
        // parentheses to mean anything other than 8-2-2.
        f.text = (left.precedence < precedence ? "(" + left.text + ")" : left.text) + op +
                 (right.precedence <= precedence ? "(" + right.text + ")" : right.text);
        // Errors are checked in the order the evaluator uses. The divisor's own error comes first,
        // then a divisor below 1e-6, then the dividend's error, so 1/Z gives 3 even when the
        // dividend failed.
        if (op == '/') {
            if (right.error)
                f.error = right.error;
            else if (std::fabs(right.value) < 1e-6)
                f.error = 3;
            else if (left.error)
                f.error = left.error;
            else
                f.value = left.value / right.value;
        } else {
            // For +, - and * the left operand's error wins over the right's.
            f.error = left.error ? left.error : right.error;
            if (!f.error)
                f.value = op == '+' ? left.value + right.value : op == '-' ? left.value - right.value
                                                                            : left.value * right.value;
        }
        // A finite pair of operands can still give a result that is not finite, such as a large
        // product, and that counts as error 4.
        if (!f.error && !std::isfinite(f.value))
            f.error = 4;
        // A failed node carries value 0, as evaluate returns for any error.
        if (f.error)
            f.value = 0.0;
        return f;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    t_formula leaf()
    {
        t_formula f;
        // One leaf in three is a variable, which can be "abs" used as a plain name.
        if (pick(3) == 0) {
            const t_variable& variable = variables[pick(variables.count())];
            f.text = variable.name.to_utf8().str();
            f.value = variable.value;
            return f;
        }
        // A quarter of the numbers are zero, so ".000001" (exactly at the 1e-6 bound) and
        // ".0000005" (below it) can make tiny divisors.
        f.text = std::to_string(pick(4) == 0 ? 0 : pick(1000));
        if (pick(3) == 0) {
            static const char* const fractions[] = {".5", ".25", ".125", ".000001", ".0000005", ".1", ".333"};
            f.text += fractions[pick(7)];
        }
        f.value = std::strtod(f.text.c_str(), nullptr);
        return f;
    }

    std::mt19937 random_;
};

TEST(Evaluator, GeneratedFormulasComputeTheirOwnValues)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        t_formula_generator generator(seed);
        int small_divisors = 0;
        for (int i = 0; i < 3000; ++i) {
            // Depths cycle from 1 to 7 across the 3000 formulas of each seed.
            const t_formula_generator::t_formula f = generator.make(1 + i % 7);
            const t_evaluation outcome = run(wide(f.text), &generator.variables);
            ASSERT_TRUE(outcome.valid) << f.text << " at " << outcome.position;
            ASSERT_EQ(outcome.error, f.error) << f.text;
            if (f.error == 3)
                ++small_divisors;
            if (f.error == 0) {
                const double scale = std::max(1.0, std::fabs(f.value));
                // Values must agree within 1e-9 relative to the reference value, or absolutely
                // when its size is below 1.
                ASSERT_LE(std::fabs(outcome.value - f.value), 1e-9 * scale) << f.text;
            }
        }
        // Each seed must produce at least one error-3 formula, or the divisor bound would go
        // untested.
        EXPECT_GT(small_divisors, 0) << "the generator reaches the divisor bound";
    }
}

// Texts over the formula's characters, blanks and others, with the shapes
// that stress a parser: long digit runs, deep and unbalanced nesting, chains
// near the length bound, overflowing products. Every answer must stay within
// its contract. KERFWISE_FUZZ_COUNT raises the count for a long run.
TEST(Evaluator, FuzzedTextsAlwaysGetAnAnswerWithinTheContract)
{
    // A value that does not parse as a positive number still leaves the loop at least one text.
    int count = 20000;
    if (const char* text = std::getenv("KERFWISE_FUZZ_COUNT"))
        count = std::max(1, std::atoi(text));
    // A fixed seed makes any failing text reproducible.
    std::mt19937 random(20261215u);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // W is infinite and N is not a number, and a_1 = 1e300 makes a_1*a_1 overflow.
    const t_variables_array list =
        variables_of({{u"L", 600}, {u"W", std::numeric_limits<double>::infinity()},
                      {u"N", std::numeric_limits<double>::quiet_NaN()}, {u"abs", 2}, {u"a_1", 1e300}});
    const std::u16string formula_chars = u"0123456789.()+-*/LWNa_bs";
    // Besides blanks and ASCII punctuation, the pool holds control characters, a CJK character and
    // unpaired surrogate code units.
    const std::u16string other_chars = u" \t\r\n,;%e[`~\u00e9\u4e2d\x01\x7f\xd800\xdc00\xffff";
    const std::vector<std::u16string> pieces = {u"abs(",         u"999999999999999", u"1234567890123456",
                                                u"0.000001",     u"a_1*a_1",         u"((((((((",
                                                u"))))))))",     u"1/(W-W)",         u"N/",
                                                u"1 1/2",        u"L*",              u"abs"};
    int valid = 0;
    int outcomes[5] = {};
    for (int i = 0; i < count; ++i) {
        std::u16string text;
        // Shape 0 aims at 990 to 1009 characters around the length bound, shape 1 at up to 199
        // characters, and the rest at up to 39. Shape 2 then also gets 60 to 69 leading "(" to
        // come near the nesting bound.
        const int shape = pick(6);
        const int target = shape == 0 ? 990 + pick(20) : shape == 1 ? pick(200) : pick(40);
        // Whole pieces are appended, so a text can run a few characters past its target.
        while (static_cast<int>(text.size()) < target) {
            const int r = pick(10);
            if (r < 6)
                text += formula_chars[static_cast<std::size_t>(pick(static_cast<int>(formula_chars.size())))];
            else if (r < 7)
                text += other_chars[static_cast<std::size_t>(pick(static_cast<int>(other_chars.size())))];
            else
                text += pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))];
        }
        if (shape == 2)
            text = std::u16string(static_cast<std::size_t>(60 + pick(10)), u'(') + text;

        t_evaluator evaluator(&list);
        evaluator.set_expression(text.c_str());
        int position = -1;
        const bool ok = evaluator.validate(position);
        // The reported position must lie within the text, counting the end itself as a valid
        // position.
        ASSERT_GE(position, 0);
        ASSERT_LE(position, static_cast<int>(text.size()));
        valid += ok ? 1 : 0;
        int error = -1;
        const double value = evaluator.evaluate(error);
        // Only codes 0, 3 and 4 may come out, which also keeps outcomes[error] inside its five
        // entries.
        ASSERT_TRUE(error == 0 || error == 3 || error == 4);
        if (error == 0)
            ASSERT_TRUE(std::isfinite(value));
        else
            ASSERT_EQ(value, 0.0);
        ++outcomes[error];
    }
    std::printf("fuzzed %d texts: %d valid; evaluate gave %d zero, %d small-divisor, %d not-evaluable answers\n",
                count, valid, outcomes[0], outcomes[3], outcomes[4]);
}

}  // namespace

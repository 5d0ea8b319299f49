/*
 * Evaluates recipe arithmetic and fills it into texts. A recursive descent parser computes while
 * it reads, without a syntax tree: binary() handles operators by precedence, unary() signs,
 * brackets and quotes, and named() variables, functions and indexing. Operands keep variables
 * unevaluated, so an expression can yield a list or a colour. Interpolation cuts references out of
 * a text with referenceLength() and passes them to the same parser. Failures arrive as
 * RecipeError, which asFormula() and fillInNumber() catch to try another reading.
 */
#include "recipe/Expression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>

namespace painter {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Takes the sign of the period, unlike fmod: wrap(-1, 4) is 3. That suits list positions as well
// as the % operator. A zero period gives NaN.
double wrap(double number, double period)
{
    return number - period * std::floor(number / period);
}

struct Function {
    // arguments() checks this count before apply runs, so the functions index their array
    // unchecked.
    size_t arguments;
    double (*apply)(const double*);
};

// Angles are in degrees, and atan takes the vertical part first. mix(10, 20, 0.25) is 12.5.
const std::map<std::string_view, Function> kFunctions = {
    {"sin", {1, [](const double* a) { return std::sin(a[0] * kDegree); }}},
    {"cos", {1, [](const double* a) { return std::cos(a[0] * kDegree); }}},
    {"atan", {2, [](const double* a) { return std::atan2(a[0], a[1]) / kDegree; }}},
    {"abs", {1, [](const double* a) { return std::abs(a[0]); }}},
    {"sqrt", {1, [](const double* a) { return std::sqrt(a[0]); }}},
    {"floor", {1, [](const double* a) { return std::floor(a[0]); }}},
    {"round", {1, [](const double* a) { return std::round(a[0]); }}},
    {"pow", {2, [](const double* a) { return std::pow(a[0], a[1]); }}},
    {"min", {2, [](const double* a) { return std::min(a[0], a[1]); }}},
    {"max", {2, [](const double* a) { return std::max(a[0], a[1]); }}},
    {"clamp", {3, [](const double* a) { return std::min(std::max(a[0], a[1]), a[2]); }}},
    {"mix", {3, [](const double* a) { return a[0] + (a[1] - a[0]) * a[2]; }}},
    {"rand", {1, [](const double* a) { return noise(a[0], 0); }}},
};

struct Operator {
    std::string_view sign;
    // Higher binds tighter. The lowest is 1, so binary(0) accepts every operator.
    int precedence;
    double (*apply)(double, double);
};

// Longer signs come before their prefixes.
const Operator kOperators[] = {
    {"||", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"&&", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, wrap},
};

bool startsName(char c)
{
    return std::isalpha(static_cast<unsigned char>(c));
}

/// In a text a name ends at an underscore, so that "fish_$kind_$n.png" reads as it looks.
size_t nameLength(std::string_view text, bool underscores)
{
    const auto inName = [&](unsigned char c) { return std::isalnum(c) || (underscores && c == '_'); };
    return std::ranges::find_if_not(text, inName) - text.begin();
}

/// The length of the `$name` or `$(...)` that the text starts with, or 0.
size_t referenceLength(std::string_view text, bool underscores)
{
    if (text.size() < 2 || text[0] != '$')
        return 0;
    if (startsName(text[1]))
        return 1 + nameLength(text.substr(1), underscores);
    if (text[1] != '(')
        return 0;
    // Nested brackets are counted, so "$(a(1)+2)px" gives 9. A bracket left open gives 0, which
    // makes substitute() copy the dollar sign as plain text.
    int depth = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0)
            return i + 1;
    }
    return 0;
}

/// Works an expression out while reading it.
class Parser {
public:
    /// A variable stays unevaluated until it is used, since it may hold a text, a colour or a list.
    struct Operand {
        double constant = 0;
        std::optional<Value> variable;
        // Set for quoted texts alone; a variable that holds a text does not set it.
        bool quoted = false;

        double number() const { return variable ? variable->number() : constant; }
        Value value() const { return variable ? *variable : Value(constant); }
    };

    Parser(std::string_view text, const Value& context) : mText(text), mRest(text), mContext(context) {}

    Operand whole()
    {
        Operand result = binary(0);
        // Trailing blanks are gone by now, as binary() skips them while looking for a further
        // operator.
        if (!mRest.empty())
            fail("cannot read '" + std::string(mRest) + "'");
        return result;
    }

private:
    [[noreturn]] void fail(const std::string& message) const
    {
        mContext.fail(message + " in '" + std::string(mText) + "'");
    }

    bool sees(std::string_view sign)
    {
        // Blanks are dropped even when the sign is not found. Code that looks at mRest[0] relies
        // on an earlier call having done this.
        mRest.remove_prefix(std::min(mRest.find_first_not_of(" \n"), mRest.size()));
        return mRest.starts_with(sign);
    }

    bool takes(std::string_view sign)
    {
        const bool found = sees(sign);
        mRest.remove_prefix(found ? sign.size() : 0);
        return found;
    }

    void expect(std::string_view sign)
    {
        if (!takes(sign))
            fail("'" + std::string(sign) + "' is missing");
    }

    // Precedence climbing: takes operators stronger than weakerThan and leaves the rest to the
    // caller. In 2+3*4 the right side of + is binary(4), which still takes the * and returns 12.
    // In 8-2-1 binary(4) stops at the second -, so the loop computes 6 and then 5. Both sides of
    // && and || are always worked out.
    Operand binary(int weakerThan)
    {
        Operand left = unary();
        for (;;) {
            const auto op = std::ranges::find_if(kOperators, [&](const Operator& o) { return sees(o.sign); });
            if (op == std::end(kOperators) || op->precedence <= weakerThan)
                return left;
            takes(op->sign);
            const Operand right = binary(op->precedence);
            // One quoted side makes it a comparison of texts. compare() gives a number below, at
            // or above 0, and applying the operator to that and 0 answers the question: equal
            // texts under == become 0 == 0.
            if (left.quoted || right.quoted)
                left = {op->apply(left.value().text().compare(right.value().text()), 0)};
            else
                left = {op->apply(left.number(), right.number())};
        }
    }

    Operand unary()
    {
        // The sign covers only the next operand, so !a == b is (!a) == b.
        if (takes("-"))
            return {-unary().number()};
        if (takes("!"))
            return {unary().number() == 0 ? 1.0 : 0.0};
        // Optional, so that "$name" and "$(...)" can be parsed as they stand in a recipe.
        takes("$");
        if (takes("(")) {
            Operand inner = binary(0);
            expect(")");
            return inner;
        }
        if (takes("'")) {
            // Without a closing quote this takes the whole rest, and expect() then fails. There is
            // no escape for a quote.
            const std::string text(mRest.substr(0, mRest.find('\'')));
            mRest.remove_prefix(text.size());
            expect("'");
            return {0, Value::literal(text), true};
        }
        return !mRest.empty() && startsName(mRest[0]) ? named() : constant();
    }

    Operand constant()
    {
        // The copy gives strtod() a terminated string of digits and dots alone. "1.2.3" stops it
        // early and fails; an exponent is not taken.
        const std::string digits(mRest.substr(0, mRest.find_first_not_of("0123456789.")));
        char* end = nullptr;
        const double number = std::strtod(digits.c_str(), &end);
        if (digits.empty() || *end)
            fail("a number is missing");
        mRest.remove_prefix(digits.size());
        return {number};
    }

    std::vector<Operand> arguments(size_t count)
    {
        std::vector<Operand> operands;
        expect("(");
        do
            operands.push_back(binary(0));
        while (takes(",") || takes(";"));
        expect(")");
        if (operands.size() != count)
            fail("expected " + std::to_string(count) + " argument(s)");
        return operands;
    }

    Operand named()
    {
        const std::string_view name = mRest.substr(0, nameLength(mRest, true));
        mRest.remove_prefix(name.size());
        if (name == "true" || name == "false")
            return {name == "true" ? 1.0 : 0.0};
        // Functions win over variables when a bracket follows. call() consumes nothing for an
        // unknown name, so the brackets remain to be read as an index below.
        if (sees("("))
            if (const auto result = call(name))
                return *result;

        Value variable = mContext.scope().find(name);
        // find() returns an empty scope only for an unbound name, so a variable bound to null
        // passes here.
        if (variable.scope().empty())
            fail("unknown name '" + std::string(name) + "'");
        // Indexes chain: table(2)(0) is the first cell of the third row.
        while (sees("("))
            variable = element(variable, arguments(1)[0]);
        return {0, variable};
    }

    /// A map's member by name, or a list's item by position, counted round and round.
    Value element(const Value& collection, const Operand& which) const
    {
        if (collection.isMap()) {
            const Value member = collection[which.value().text()];
            if (!member)
                fail("there is no '" + which.value().text() + "'");
            return member;
        }
        const auto items = collection.items();
        // The finite check has to come before the cast below. In a list of 4, position -1 wraps to
        // 3 and 5 to 1; a single value acts as a list of one.
        const double index = std::floor(which.number());
        if (items.empty() || !std::isfinite(index))
            fail("there is no such item");
        return items[static_cast<size_t>(wrap(index, static_cast<double>(items.size())))];
    }

    std::optional<Operand> call(std::string_view name)
    {
        // All three arguments are parsed and their arithmetic done, but a plain variable in the
        // branch not chosen stays unevaluated.
        if (name == "if") {
            const auto operands = arguments(3);
            return operands[operands[0].number() != 0 ? 1 : 2];
        }
        // Tells a null variable from a set one; 0 counts as set, and an unknown name still fails
        // in named().
        if (name == "has")
            return Operand{arguments(1)[0].value() ? 1.0 : 0.0};
        if (name == "sum") {
            const auto operands = arguments(2);
            const auto terms = operands[0].value().numbers();
            Operand total;
            // The list repeats as needed: for 10, 20 and a count of 3 the sum is 10 + 20 + 10 =
            // 40. A count of 2.5 also takes three terms, and an empty list gives 0.
            for (int i = 0; !terms.empty() && i < operands[1].number(); ++i)
                total.constant += terms[i % terms.size()];
            return total;
        }
        if (name == "count")
            return Operand{static_cast<double>(arguments(1)[0].value().items().size())};
        const auto function = kFunctions.find(name);
        if (function == kFunctions.end())
            return std::nullopt;
        std::vector<double> numbers;
        for (const Operand& operand : arguments(function->second.arguments))
            numbers.push_back(operand.number());
        return Operand{function->second.apply(numbers.data())};
    }

    std::string_view mText;
    std::string_view mRest;
    const Value& mContext;
};

std::string fillIn(std::string_view reference, const Value& context)
{
    const size_t colon = reference.rfind(':');
    if (colon == std::string_view::npos)
        return evaluate(reference, context).text();
    // With n at 7, "$(n:3)" becomes "007": the 2 skips "$(", and atoi() stops at the closing
    // bracket. Longer numbers stay whole.
    const std::string digits = formatNumber(evaluateNumber(reference.substr(2, colon - 2), context));
    const int width = std::atoi(std::string(reference.substr(colon + 1)).c_str());
    return std::string(std::max(width - static_cast<int>(digits.size()), 0), '0') + digits;
}

std::string fillInNumber(std::string_view reference, const Value& context)
{
    const Value value = evaluate(reference, context).resolved();
    try {
        return formatNumber(value.number());
    } catch (const RecipeError&) {
        // A variable such as "10 20" is no number; its text is used, with its references filled in
        // from its own scope.
        return interpolateNumbers(value.source(), value);
    }
}

std::string substitute(std::string_view text, const Value& context, std::string (*fill)(std::string_view, const Value&))
{
    std::string result;
    while (!text.empty()) {
        if (const size_t length = referenceLength(text, false)) {
            result += fill(text.substr(0, length), context);
            text.remove_prefix(length);
        } else {
            result += text[0];
            // Dropping both dollar signs of "$$n" leaves a plain "n" to copy, so the result is
            // "$n".
            text.remove_prefix(text.starts_with("$$") ? 2 : 1);
        }
    }
    return result;
}

} // namespace

Value evaluate(std::string_view expression, const Value& context)
{
    return Parser(expression, context).whole().value();
}

double evaluateNumber(std::string_view expression, const Value& context)
{
    return Parser(expression, context).whole().number();
}

std::string interpolate(std::string_view text, const Value& context)
{
    return substitute(text, context, fillIn);
}

std::string interpolateNumbers(std::string_view text, const Value& context)
{
    const DepthGuard guard(context);
    return substitute(text, context, fillInNumber);
}

std::optional<Value> asFormula(std::string_view text, const Value& context)
{
    // Arithmetic without a letter is left alone, so a caption "3-1" reads as written and not as 2.
    if (text.find_first_of("(+-*/%") == text.npos || text.find('$') != text.npos ||
        std::ranges::none_of(text, startsName))
        return std::nullopt;
    // Failure is an ordinary answer here: "half-time" stays a text unless both words are bound to
    // numbers.
    try {
        return evaluate(text, context);
    } catch (const RecipeError&) {
        return std::nullopt;
    }
}

bool isReference(std::string_view text)
{
    // Underscores belong to the name here, unlike inside a longer text. A colon means padding,
    // which fillIn() handles and the parser cannot read.
    return !text.empty() && referenceLength(text, true) == text.size() && text.find(':') == std::string_view::npos;
}

std::string formatNumber(double number)
{
    char text[32];
    // Four decimals hide rounding noise, so 0.1 + 0.2 prints as 0.3. The test for 0 below keeps a
    // negative zero from printing its sign.
    const double rounded = std::round(number * 1e4) / 1e4;
    std::snprintf(text, sizeof text, "%.15g", rounded == 0 ? 0.0 : rounded);
    return text;
}

// Arguments are rounded to steps of 1/4096, so closer ones may share a result. The added 1 keeps
// two zeros from hashing to 0.
double noise(double first, double second)
{
    // SplitMix64's finaliser.
    uint64_t bits = static_cast<uint64_t>(std::llround(first * 4096) + 1) * 0x9E3779B97F4A7C15u +
                    static_cast<uint64_t>(std::llround(second * 4096)) * 0xD1B54A32D192ED03u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return std::ldexp(static_cast<double>((bits ^ (bits >> 31)) >> 11), -53);
}

} // namespace painter

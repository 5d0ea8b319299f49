/*
 * Reads YAML into immutable nodes and interprets them on demand. A value pairs a node with the
 * scope its names are looked up in, so one node can mean different things in different family
 * members. resolved() follows a reference to what it stands for; number() and text() evaluate
 * through the expression parser, which comes back here for variables. DepthGuard bounds that
 * mutual recursion, and fail() names the file and line a node came from.
 */
#include "recipe/Value.h"

#include "recipe/CaptionLanguage.h"
#include "recipe/Expression.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace painter {

struct Value::Node {
    // text() takes a Literal as it stands, whereas it searches a Scalar for formulas and
    // references.
    enum class Kind { Null, Scalar, Literal, List, Map };

    Kind kind = Kind::Null;
    std::string text;
    std::optional<double> number;
    // Parallel to items in a map; empty for a list.
    std::vector<Node> keys;
    std::vector<Node> items;
    // Null marks a computed value, which resolved() then places where the reference stood.
    std::shared_ptr<const std::string> file;
    int line = 0;
};

struct Scope::Level {
    Bindings bindings;
    Scope outer;
};

namespace {

using Node = Value::Node;
using Kind = Node::Kind;

constexpr int kDeepestNesting = 200;
thread_local int tDepth = 0;

std::optional<double> plainNumber(const std::string& text)
{
    double number = 0;
    const char* last = text.data() + text.size();
    // The whole text has to match, so "12px" and an empty text are not numbers.
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

Node convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file)
{
    // YAML marks count lines from 0. A node that is no scalar, sequence or map stays Null.
    Node node{.file = file, .line = yaml.Mark().line + 1};
    if (yaml.IsScalar()) {
        node.kind = Kind::Scalar;
        node.text = yaml.Scalar();
        node.number = plainNumber(node.text);
    } else if (yaml.IsSequence()) {
        node.kind = Kind::List;
        for (const auto& item : yaml)
            node.items.push_back(convert(item, file));
    } else if (yaml.IsMap()) {
        node.kind = Kind::Map;
        for (const auto& member : yaml) {
            node.keys.push_back(convert(member.first, file));
            node.items.push_back(convert(member.second, file));
        }
    }
    return node;
}

std::string joined(const std::vector<std::string_view>& words)
{
    std::string text;
    for (const auto word : words)
        text.append(text.empty() ? "" : ", ").append(word);
    return text;
}

} // namespace

Scope Scope::with(Bindings bindings) const
{
    Scope inner;
    inner.mLevel = std::make_shared<const Level>(Level{std::move(bindings), *this});
    return inner;
}

Value Scope::find(std::string_view name) const
{
    // Inner levels come first, and within a level the last binding, which lets a file override
    // what it imports. A binding without a scope gets that of its level, so definitions see each
    // other in any order, but not the variables of inner levels.
    for (const Scope* scope = this; scope->mLevel; scope = &scope->mLevel->outer) {
        const Bindings& bindings = scope->mLevel->bindings;
        for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding)
            if (binding->first == name)
                return binding->second.scope().empty() ? binding->second.in(*scope) : binding->second;
    }
    return {};
}

// The text stays empty; text() formats the number when asked.
Value::Value(double number) : mNode(std::make_shared<const Node>(Node{.kind = Kind::Literal, .number = number})) {}

Value Value::literal(std::string text)
{
    Value value;
    const auto number = plainNumber(text);
    value.mNode = std::make_shared<const Node>(Node{.kind = Kind::Literal, .text = std::move(text), .number = number});
    return value;
}

Value Value::load(const std::filesystem::path& file)
{
    try {
        Value value;
        value.mNode = std::make_shared<const Node>(
            convert(YAML::LoadFile(file.string()), std::make_shared<const std::string>(file.string())));
        return value;
    } catch (const YAML::Exception& error) {
        // An error without a position has line -1, hence the max.
        throw RecipeError(file.string() + ":" + std::to_string(std::max(error.mark.line, 0) + 1), error.msg);
    }
}

Value Value::child(const Node& node) const
{
    Value value;
    // Shares ownership of the whole tree while pointing at one node in it, so a child can outlive
    // the value it came from.
    value.mNode = std::shared_ptr<const Node>(mNode, &node);
    value.mScope = mScope;
    return value;
}

Value Value::in(Scope scope) const
{
    Value value = *this;
    value.mScope = std::move(scope);
    return value;
}

// Keeps the scope and the place, so parts cut out of a text still see its variables and are blamed
// at its line.
Value Value::rewritten(std::string source) const
{
    Value value = *this;
    const auto number = plainNumber(source);
    value.mNode =
        std::make_shared<const Node>(Node{Kind::Scalar, std::move(source), number, {}, {}, mNode->file, mNode->line});
    return value;
}

Value Value::resolved() const
{
    if (!mNode || mNode->kind != Kind::Scalar || !isReference(mNode->text))
        return *this;
    const DepthGuard guard(*this);
    // The target brings its own scope, in which further references are followed.
    const Value target = evaluate(mNode->text, *this).resolved();
    if (target.mNode->file)
        return target;
    // A computed value has no place of its own to be blamed at.
    Node placed = *target.mNode;
    placed.file = mNode->file;
    placed.line = mNode->line;
    Value value = target.in(mScope);
    value.mNode = std::make_shared<const Node>(std::move(placed));
    return value;
}

Value::operator bool() const
{
    // 0 and an empty text count as present. A reference to an unknown name throws instead of
    // giving false.
    return mNode && mMissingKey.empty() && resolved().mNode->kind != Kind::Null;
}

bool Value::isList() const
{
    return *this && resolved().mNode->kind == Kind::List;
}

bool Value::isMap() const
{
    return *this && resolved().mNode->kind == Kind::Map;
}

Value Value::operator[](std::string_view key) const
{
    // An absent value gives itself, so value["a"]["b"] needs no check in between and still names
    // "a" as the missing key.
    if (!*this)
        return *this;
    Value map = resolved();
    if (map.mNode->kind != Kind::Map)
        fail("expected a map with '" + std::string(key) + "'");
    const auto& keys = map.mNode->keys;
    const auto found = std::ranges::find(keys, key, &Node::text);
    if (found != keys.end())
        return map.child(map.mNode->items[found - keys.begin()]);
    // The result holds the map itself, to be blamed at its line, and counts as absent through the
    // missing key.
    map.mMissingKey = key;
    return map;
}

Value Value::required(std::string_view key) const
{
    Value member = (*this)[key];
    if (!member)
        fail("'" + std::string(key) + "' is missing");
    return member;
}

std::vector<Value> Value::keys() const
{
    std::vector<Value> keys;
    if (!*this)
        return keys;
    const Value map = resolved();
    if (map.mNode->kind != Kind::Map)
        fail("expected a map");
    for (const Node& key : map.mNode->keys)
        keys.push_back(map.child(key));
    return keys;
}

Bindings Value::entries() const
{
    Bindings entries;
    const Value map = resolved();
    // entries.size() is the index of the current key, as keys() has the order of the items.
    for (const Value& key : keys())
        entries.emplace_back(key.source(), map.child(map.mNode->items[entries.size()]));
    return entries;
}

void Value::allowKeys(const std::vector<std::string_view>& known) const
{
    std::vector<std::string_view> seen;
    for (const Value& key : keys()) {
        const auto found = std::ranges::find(known, key.source());
        if (found == known.end())
            key.fail("unknown key '" + key.source() + "'; known here: " + joined(known));
        // operator[] finds the first of two equal keys, so the second would be ignored without a
        // word.
        if (std::ranges::count(seen, *found))
            key.fail("'" + key.source() + "' is given twice");
        seen.push_back(*found);
    }
}

std::vector<Value> Value::items() const
{
    if (!*this)
        return {};
    const Value list = resolved();
    // A single value passes for a list of one, so `import: a.yaml` needs no brackets.
    if (list.mNode->kind != Kind::List)
        return {list};
    std::vector<Value> items;
    for (const Node& item : list.mNode->items)
        items.push_back(list.child(item));
    return items;
}

const std::string& Value::source() const
{
    // Checked first, because the node is then the surrounding map and the message below would
    // mislead.
    if (!mMissingKey.empty())
        fail("'" + mMissingKey + "' is missing");
    if (!mNode || (mNode->kind != Kind::Scalar && mNode->kind != Kind::Literal))
        fail("expected a number or a text");
    return mNode->text;
}

double Value::number() const
{
    const std::string& expression = source();
    if (mNode->number)
        return *mNode->number;
    const DepthGuard guard(*this);
    const double number = evaluateNumber(expression, *this);
    // A division by zero ends here, as the parser lets infinity through.
    if (!std::isfinite(number))
        fail("'" + expression + "' is not a finite number");
    return number;
}

int Value::integer() const
{
    return static_cast<int>(std::lround(number()));
}

std::vector<double> Value::numbers() const
{
    std::vector<double> numbers;
    for (const Value& item : items())
        numbers.push_back(item.number());
    return numbers;
}

std::string Value::text() const
{
    const Value scalar = resolved();
    // An absent member also has a map for its node; the last test sends it on to source(), which
    // reports the missing key.
    if (scalar.mNode && scalar.mNode->kind == Kind::Map && mMissingKey.empty())
        return scalar[CaptionLanguage::pick(scalar)].text();
    const std::string& written = scalar.source();
    if (scalar.mNode->kind == Kind::Literal)
        return written.empty() && scalar.mNode->number ? formatNumber(*scalar.mNode->number) : written;
    const DepthGuard guard(*this);
    // With n at 4, "n+1" gives "5", while "No. $n" is no formula and is interpolated to "No. 4".
    const auto formula = asFormula(written, scalar);
    return formula ? formula->text() : interpolate(written, scalar);
}

size_t Value::choice(const std::vector<std::string_view>& words) const
{
    const std::string word = text();
    const auto found = std::ranges::find(words, word);
    if (found == words.end())
        fail("'" + word + "' is not one of: " + joined(words));
    return found - words.begin();
}

std::string Value::place() const
{
    return mNode && mNode->file ? *mNode->file + ":" + std::to_string(mNode->line) : "recipe";
}

void Value::fail(const std::string& message) const
{
    throw RecipeError(place(), message);
}

DepthGuard::DepthGuard(const Value& blamed)
{
    // Throws before counting: a constructor that fails gets no destructor call, so the depth stays
    // balanced. `a: $b` with `b: $a` ends here.
    if (tDepth >= kDeepestNesting)
        blamed.fail("this refers to itself");
    ++tDepth;
}

DepthGuard::~DepthGuard()
{
    --tDepth;
}

} // namespace painter

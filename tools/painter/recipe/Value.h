/// A piece of a recipe together with the variables it can see; every fault it finds names its file and line.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace painter {

/// A fault in a source file. `place` is "file:line".
class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::string& place, const std::string& message) : runtime_error(place + ": " + message) {}
};

class Value;
using Bindings = std::vector<std::pair<std::string, Value>>;

/// A chain of variables; inner ones hide outer ones.
class Scope {
public:
    /// A value that has no scope of its own sees the new scope, and so its neighbours.
    Scope with(Bindings bindings) const;
    /// The variable, or an absent value.
    Value find(std::string_view name) const;
    bool empty() const { return !mLevel; }

private:
    struct Level;
    std::shared_ptr<const Level> mLevel;
};

/// Nothing, a scalar, a list or a map. A scalar is worked out when it is read: as a number it is an expression, as a
/// text its `$name` and `$(expression)` are filled in, and one that is only such a reference stands for what it
/// names, be that a list or a map. A map read as a text gives a caption per language (see CaptionLanguage.h).
class Value {
public:
    Value() = default;
    explicit Value(double number);
    /// A text that is taken as it stands.
    static Value literal(std::string text);
    static Value load(const std::filesystem::path& file);

    /// False for a missing key and for YAML's null.
    explicit operator bool() const;
    bool isList() const;
    bool isMap() const;

    /// A map's member; absent when there is none.
    Value operator[](std::string_view key) const;
    /// A map's member, which must be there.
    Value required(std::string_view key) const;
    /// A map's members in file order; none when absent.
    Bindings entries() const;
    /// A map's keys in file order, as values, so that they too can be filled in and blamed.
    std::vector<Value> keys() const;
    /// Fails on a member that is not named here.
    void allowKeys(const std::vector<std::string_view>& known) const;
    /// A list's items; anything else counts as a list of one, and an absent value as an empty list.
    std::vector<Value> items() const;

    double number() const;
    double number(double fallback) const { return *this ? number() : fallback; }
    int integer() const;
    int integer(int fallback) const { return *this ? integer() : fallback; }
    bool flag(bool fallback = false) const { return *this ? number() != 0 : fallback; }
    std::string text() const;
    std::string text(const std::string& fallback) const { return *this ? text() : fallback; }
    /// The items as numbers.
    std::vector<double> numbers() const;
    /// The position of this text among `words`.
    size_t choice(const std::vector<std::string_view>& words) const;

    /// What the value stands for, once references are followed.
    Value resolved() const;
    /// Another scalar at the same place and in the same scope.
    Value rewritten(std::string source) const;
    /// The scalar as written.
    const std::string& source() const;

    const Scope& scope() const { return mScope; }
    Value in(Scope scope) const;
    Value with(Bindings bindings) const { return in(mScope.with(std::move(bindings))); }

    std::string place() const;
    [[noreturn]] void fail(const std::string& message) const;

    struct Node;

private:
    Value child(const Node& node) const;

    std::shared_ptr<const Node> mNode;
    Scope mScope;
    /// Set on a missing member, whose node is then its map's.
    std::string mMissingKey;
};

/// Turns a definition that refers to itself into a fault of the recipe instead of a stack overflow.
class DepthGuard {
public:
    explicit DepthGuard(const Value& blamed);
    ~DepthGuard();
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

} // namespace painter

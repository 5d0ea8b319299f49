/*
 * Turns the visible part of the scene graph into things a script can ask about. A single walk over
 * the running scene and then the overlay feeds both the search and the printed tree. `readTarget`
 * compiles a script's words into a test, `findVisible` applies it during the walk, and `isInReach`
 * then judges one node by its position. The tests and the printout read nodes through the same
 * helpers for image, text and class, so what the tree prints is what a target can name.
 */
#include "Sight.h"

#include "Config/TextMng.h"
#include "Session.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "velk/Format.h"
#include "velk_engine2dx/Loaders.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <ranges>

using namespace engine;

namespace drive {
namespace {

void walk(Node* node, int depth, const std::function<void(Node&, int depth)>& see)
{
    // A hidden node ends the walk here, so its children count as unseen even if their own flags
    // say visible.
    if (!node || !node->isVisible())
        return;
    see(*node, depth);
    for (Node* child : node->children())
        walk(child, depth + 1, see);
}

void walkScreen(const std::function<void(Node&, int depth)>& see)
{
    walk(stage().runningScene(), 0, see);
    walk(stage().overlay(), 0, see);
}

/// Without its namespaces.
const std::string& classOf(const Node& node)
{
    // Keyed by the pointer that `typeid` gives, so each one is demangled only once. Map entries
    // stay in place, which keeps the returned reference valid.
    static std::map<const char*, std::string> names;
    const auto [entry, isNew] = names.try_emplace(typeid(node).name());
    if (isNew) {
        // The demangler allocates with `malloc`, hence `std::free`; when it fails, the raw name is
        // used.
        const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(entry->first, nullptr, nullptr, nullptr),
                                                          std::free);
        const std::string name = full ? full.get() : entry->first;
        // The search for the last colon stops at the first `<`, so `a::List<b::Item>` becomes
        // `List<b::Item>`. With no colon, `npos + 1` is 0 and the name stays whole.
        entry->second = name.substr(name.rfind(':', name.find('<')) + 1);
    }
    return entry->second;
}

/// Whether the text could have been made from the printf pattern.
bool fits(std::string_view text, std::string_view pattern)
{
    const size_t conversion = pattern.find('%');
    if (conversion == std::string_view::npos)
        return text == pattern;
    if (!text.starts_with(pattern.substr(0, conversion)))
        return false;

    // Flags, width and length are skipped up to the conversion letter, so `%.2f` and `%ld` are
    // each one conversion.
    const size_t last = pattern.find_first_of("%sdiufg", conversion + 1);
    const std::string_view rest = last == std::string_view::npos ? "" : pattern.substr(last + 1);
    // A conversion may stand for any text, even none, so each possible end is tried. For "Room 12
    // full" and `Room %d full`, the rest " full" fails at 5 and 6 and fits at 7.
    for (size_t at = conversion; at <= text.size(); ++at) {
        if (fits(text.substr(at), rest))
            return true;
    }
    return false;
}

/// A minus sign that begins a number, and not a dash between two words or figures, as in a date or a range.
bool showsFigureBelowZero(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isWordEnd = [&](char c) { return isDigit(c) || std::isalpha(static_cast<unsigned char>(c)); };
    for (size_t at = text.find('-'); at != std::string_view::npos; at = text.find('-', at + 1)) {
        // "-5" and "won -5" count, while "3-5" and "A-5" do not.
        if (at + 1 < text.size() && isDigit(text[at + 1]) && (at == 0 || !isWordEnd(text[at - 1])))
            return true;
    }
    return false;
}

} // namespace

/// A strip label shows the image of its glyphs: the colour of a number can be all that tells two states apart.
const std::string* imageOf(Node& node)
{
    if (const auto* strip = dynamic_cast<StripLabel*>(&node))
        return strip->strip().texture ? &strip->strip().texture->name() : nullptr;
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    return sprite && sprite->frame().texture ? &sprite->frame().texture->name() : nullptr;
}

const std::string* textOf(Node& node)
{
    const auto* label = dynamic_cast<TextNode*>(&node);
    return label ? &label->text() : nullptr;
}

NodeTest readTarget(Words& words)
{
    const std::string kind = words.word();
    // Returns before the second word is read, because this kind takes no name.
    if (kind == "negative")
        return [](Node& node) { return textOf(node) && showsFigureBelowZero(*textOf(node)); };
    const std::string name = words.word();
    if (kind == "image") {
        return [file = velk::engine2d_helper::FixPath(name)](Node& node) {
            return imageOf(node) && *imageOf(node) == file;
        };
    }
    if (kind == "key") {
        // `A|B` is either entry: some texts come from one of two, as a sign-in says whether VIP doubled its reward.
        std::vector<std::string> patterns;
        // Texts are looked up once, when the target is read, not at each test.
        for (const auto entry : std::views::split(name, '|'))
            patterns.push_back(TextMng::get(std::string(entry.begin(), entry.end())));
        return [patterns = std::move(patterns)](Node& node) {
            const std::string* text = textOf(node);
            return text &&
                   std::ranges::any_of(patterns, [text](const std::string& pattern) { return fits(*text, pattern); });
        };
    }
    if (kind == "text")
        return [name](Node& node) { return textOf(node) && textOf(node)->find(name) != std::string::npos; };
    // The three kinds share one test on the exact class: a node of a derived class does not match
    // its base's name.
    if (kind == "layer" || kind == "dialog" || kind == "node")
        return [name](Node& node) { return classOf(node) == name; };
    throw Failure("\"" + kind + "\" is no kind of target");
}

std::vector<Node*> findVisible(const NodeTest& test)
{
    // These pointers own nothing, so search again after frames have run.
    std::vector<Node*> found;
    walkScreen([&](Node& node, int) {
        if (test(node))
            found.push_back(&node);
    });
    return found;
}

bool isInReach(Node& node)
{
    const Vec2 middle = node.worldBox().centre();
    // A node without a size has no area to hit, so its position alone decides.
    return Rect({}, stage().designSize()).contains(middle) && (node.size() == Size() || node.isHitBy(middle));
}

void printTree(std::ostream& out)
{
    walkScreen([&](Node& node, int depth) {
        out << depth << std::string(size_t(depth) + 1, ' ') << classOf(node);
        if (const std::string* image = imageOf(node))
            out << ' ' << *image;
        if (const std::string* text = textOf(node)) {
            std::string line = *text;
            // Keeps each node on one line of output.
            std::ranges::replace(line, '\n', ' ');
            out << " \"" << line << '"';
        }
        const Rect box = node.worldBox();
        out << velk::format(" [%.0f %.0f %.0f %.0f]\n", box.x, box.y, box.width, box.height);
    });
}

} // namespace drive

/*
 * Flattens a page into a list of blocks without building a tree. `readBlocks` goes from tag to tag
 * and gathers raw text in one open block; a tag that is not inline closes it and decides the kind
 * of the next. Entities and white space are dealt with only on closing, when the block's text is
 * complete. `resolve` stands apart and works on addresses alone.
 */
#include "widgets/Html.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine::html {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kSpace = " \t\r\n";
// These leave the open block open, so the cells of a table row run on in one block.
constexpr std::string_view kInlineTags[] = {"b", "i", "u", "em", "strong", "span", "code", "small", "font", "td", "th"};
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}};

std::string lowered(std::string_view text)
{
    std::string result(text);
    // Changes byte for byte, so that offsets in the result fit the source too. `tolower` must not
    // be given a negative `char`.
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return result;
}

/// Entities decoded, runs of white space made one space, none at the ends.
std::string plainText(std::string_view source)
{
    std::string text;
    while (!source.empty()) {
        // Each entity is decoded once: "&amp;lt;" becomes "&lt;" and not "<". An unknown one stays
        // as written.
        const auto entity = std::ranges::find_if(kEntities, [&](auto& e) { return source.starts_with(e.first); });
        const bool isEntity = entity != std::end(kEntities);
        if (isEntity)
            text += entity->second;
        else if (kSpace.find(source.front()) == npos)
            text += source.front();
        else if (!text.empty() && text.back() != ' ')
            text += ' ';
        source.remove_prefix(isEntity ? entity->first.size() : 1);
    }
    if (text.ends_with(' '))
        text.pop_back();
    return text;
}

std::string linkAddress(std::string_view tag)
{
    constexpr std::string_view key = "href=";
    // The key is sought in lower case, but the value is cut from the tag itself, since case
    // matters in addresses.
    const size_t at = lowered(tag).find(key);
    if (at == npos)
        return {};
    std::string_view value = tag.substr(at + key.size());
    std::string_view enders = kSpace;
    if (value.starts_with('"') || value.starts_with('\'')) {
        // A quoted value runs to the same quote, an unquoted one to white space. If the ender is
        // missing, the rest of the tag is taken.
        enders = value.substr(0, 1);
        value.remove_prefix(1);
    }
    return plainText(value.substr(0, value.find_first_of(enders)));
}

Block::Kind kindOf(const std::string& name)
{
    if (name == "title")
        return Block::Kind::Title;
    if (name.size() == 2 && name[0] == 'h' && std::isdigit(static_cast<unsigned char>(name[1])))
        return Block::Kind::Heading;
    // A closing "/a" gives `Text`, so what follows a link is plain again.
    return name == "a" ? Block::Kind::Link : Block::Kind::Text;
}

} // namespace

std::vector<Block> readBlocks(std::string_view page)
{
    std::vector<Block> blocks;
    Block open;
    const auto close = [&] {
        open.text = plainText(open.text);
        if (!open.text.empty())
            blocks.push_back(open);
        open = {};
    };

    const std::string lowerPage = lowered(page);
    for (size_t at = 0; at < page.size();) {
        const size_t tagBegin = page.find('<', at);
        open.text += page.substr(at, tagBegin - at);
        // With no tag left, `tagBegin` is `npos`, and `min` keeps `substr` from throwing. A
        // comment may hold ">" and so ends only at "-->".
        const size_t tagEnd =
            page.find(page.substr(std::min(tagBegin, page.size())).starts_with("<!--") ? "-->" : ">", tagBegin);
        if (tagEnd == npos)
            break;
        const std::string_view tag = page.substr(tagBegin + 1, tagEnd - tagBegin - 1);
        at = page.find('>', tagEnd) + 1;

        const std::string name = lowered(tag.substr(0, tag.find_first_of(kSpace)));
        // Skips the contents, in which "<" need not begin a tag. Without a closing tag `at`
        // becomes `npos`, which ends the loop.
        if (name == "script" || name == "style")
            at = lowerPage.find("</" + name, at);
        if (std::ranges::count(kInlineTags, name.substr(name.starts_with('/') ? 1 : 0)) > 0)
            continue;
        close();
        open = {kindOf(name), name == "li" ? "• " : "", linkAddress(tag)};
    }
    close();
    return blocks;
}

std::string resolve(const std::string& base, const std::string& address)
{
    // A colon before any slash, query or fragment ends a scheme, as in "mailto:x"; the one in
    // "a/b:c" does not.
    if (const size_t colon = address.find(':'); colon != npos && colon < address.find_first_of("/?#"))
        return address;

    const std::string page = base.substr(0, base.find_first_of("?#"));
    const size_t hostBegin = page.find("//");
    if (hostBegin == npos)
        return address;
    if (address.starts_with("//"))
        return page.substr(0, hostBegin) + address;
    if (address.empty() || address.starts_with('?') || address.starts_with('#'))
        return page + address;

    const size_t pathBegin = page.find('/', hostBegin + 2);
    if (address.starts_with('/'))
        return page.substr(0, pathBegin) + address;
    // On a page at /a/b, "c" leads to /a/c. A base without a path must not be cut at its last
    // slash, which belongs to the "//" before the host.
    return (pathBegin == npos ? page : page.substr(0, page.rfind('/'))) + '/' + address;
}

} // namespace engine::html

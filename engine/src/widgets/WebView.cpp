/*
 * Shows a fetched page as a scrolling column of labels, with links as menu items. load() records
 * the address and calls the one fetcher that all views share; the reply goes to showPage(), which
 * swaps in a new container. A tapped link passes through followLink() back to load().
 */
#include "engine/WebView.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "widgets/Html.h"

#include <ranges>

namespace engine {
namespace {

using Kind = html::Block::Kind;

struct Style {
    float fontSize;
    Color color;
    bool bold;
};

/// By `Kind`.
constexpr Style kStyles[] = {
    {36, {58, 32, 128}, true}, {30, {58, 32, 128}, true}, {24, {44, 40, 60}, false}, {24, {20, 92, 214}, true}};
constexpr Color kPaper{250, 247, 255};
constexpr float kMargin = 28;
constexpr float kBlockGap = 14;
/// A page can be of any length; a frame cannot.
constexpr size_t kMaxPageBytes = 64 * 1024;
constexpr const char* kFailurePage = "<h1>This page could not be loaded.</h1>";

WebView::Fetcher gFetcher;

Label* makeLabel(const html::Block& block, float width)
{
    // The kind is the index, so kStyles must keep the order and length of Kind.
    const Style& style = kStyles[size_t(block.kind)];
    auto* label = new Label(block.text, style.fontSize);
    label->setTextColor(style.color);
    label->setBold(style.bold);
    if (label->size().width > width)
        label->setWrapWidth(width);
    return label;
}

} // namespace

void WebView::setFetcher(Fetcher fetcher)
{
    gFetcher = std::move(fetcher);
}

WebView::WebView(Size size)
{
    setSize(size);
    setAnchor({0.5f, 0.5f});
    addChild(new ColorLayer(kPaper, size));
    mScroll = addChild(new ScrollView(size));
}

void WebView::load(const std::string& url)
{
    mUrl = url;
    if (!gFetcher) {
        showPage(kFailurePage);
        return;
    }
    // The reply may come after the view is gone or has been sent to another address; the weak
    // reference and the comparison drop it then.
    gFetcher(url, [view = WeakRef(this), url](std::optional<std::string> page) {
        if (view && view->mUrl == url)
            view->showPage(page ? page->substr(0, kMaxPageBytes) : kFailurePage);
    });
}

void WebView::showPage(const std::string& html)
{
    auto blocks = html::readBlocks(html);
    // Most pages repeat their title as the first heading.
    if (blocks.size() > 1 && blocks[0].text == blocks[1].text && blocks[1].kind == Kind::Heading)
        blocks.erase(blocks.begin() + 1);

    auto* page = new Menu;
    float y = kMargin;
    // Built from the last block upwards, since y grows from the bottom of the page.
    for (const html::Block& block : blocks | std::views::reverse) {
        Node* node = makeLabel(block, size().width - 2 * kMargin);
        if (block.kind == Kind::Link) {
            auto* link = new LabelItem(node);
            link->setCallback([this, url = html::resolve(mUrl, block.address)] { followLink(url); });
            node = link;
        }
        page->addChild(node)->setAnchor({0, 0});
        node->setPosition({kMargin, y});
        y += node->size().height + kBlockGap;
    }
    // Takes back the gap above the topmost block: one block of 40 leaves y at 82, and 82 - 14 + 28
    // = 96 is the block with a margin on both sides.
    page->setSize({size().width, y - kBlockGap + kMargin});
    mScroll->setContainer(page);
    mScroll->setOffset(mScroll->topOffset());
}

void WebView::followLink(const std::string& url)
{
    if (!mShouldLoad || mShouldLoad(url))
        load(url);
}

} // namespace engine

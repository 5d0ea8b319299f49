/*
 * Builds a block of mixed text from child labels, one per run, grouped into lines. Adding text
 * cuts it at newlines, then places all the runs again and sizes the block to fit, so position and
 * size follow from the runs held.
 */
#include "engine/Label.h"

#include "text/Font.h"

#include <algorithm>

namespace engine {
namespace {

// The line must hold a run, as the largest of nothing is undefined. append puts one, if only an
// empty one, on each line it opens.
float largestFontOf(const std::vector<Label*>& line)
{
    return std::ranges::max(line, {}, &Label::fontSize)->fontSize();
}

} // namespace

RichText::RichText()
{
    setAnchor({0.5f, 0.5f});
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void RichText::append(const std::string& text, Color color, float fontSize)
{
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        // The first piece continues the last line: "a\nb" adds a there and b on a new line.
        if (start > 0 || mLines.empty())
            mLines.emplace_back();

        Label* run = addChild(new Label(text.substr(start, end - start), fontSize));
        run->setTextColor(color);
        run->setAnchor({});
        mLines.back().push_back(run);
        start = end + 1;
    }
    arrange();
}

void RichText::clear()
{
    for (const auto& line : std::exchange(mLines, {}))
        std::ranges::for_each(line, &Node::removeFromParent);
    setSize({});
}

/// From the last line up. The runs of a line share a baseline.
void RichText::arrange()
{
    const Font& font = Font::system();
    const float descent = font.lineHeight() - font.ascent();
    Size extent;
    for (auto line = mLines.rbegin(); line != mLines.rend(); ++line) {
        const float largest = largestFontOf(*line);
        float x = 0;
        for (Label* run : *line) {
            // With a descent of 0.25 em, a run of size 12 beside one of 20 is raised by 2.
            run->setPosition({x, extent.height + descent * (largest - run->fontSize())});
            x += run->size().width;
        }
        extent = {std::max(extent.width, x), extent.height + font.lineHeight() * largest};
    }
    setSize(extent);
}

} // namespace engine

#include "engine/Label.h"

#include "render/Renderer.h"
#include "text/GlyphAtlas.h"
#include "text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

/// The font counts in 64ths of a pixel.
constexpr float kFontUnits = 64;
/// Places within a pixel where a glyph may start.
constexpr int kSubpixelSteps = 3;
/// A scaled label is rasterised at the next such step, so that a pulsing one does not flood the atlas.
constexpr float kScaleStepsInOctave = 3;
constexpr float kLeastScale = 0.25f;
constexpr float kMostScale = 4;
constexpr float kLargestGlyph = 256;

/// Draws a layout from glyphs rasterised for the size that it has on screen.
class Typesetter {
public:
    Typesetter(Renderer& renderer, const Transform& transform, const Node& node, const TextLayout& layout)
        : mRenderer(renderer), mTransform(transform), mPaint(Paint::of(node)), mLayout(layout)
    {
        const float scale =
            std::max(Vec2(transform[0].x, transform[0].y).length(), Vec2(transform[1].x, transform[1].y).length());
        const float steps =
            std::ceil(std::log2(std::clamp(scale, kLeastScale, kMostScale)) * kScaleStepsInOctave - 0.1f);
        const float wanted = renderer.pixelScale().y * std::exp2(steps / kScaleStepsInOctave);
        mDensity = std::min(wanted, kLargestGlyph / (layout.style.fontSize * layout.scale));
        mSnaps = mDensity == wanted && transform[0].x == 1 && transform[1].y == 1 && transform[0].y == 0 &&
                 transform[1].x == 0;
    }

    /// Only the face itself shows colour glyphs, in their own colours at the face's opacity: an outline or a shadow
    /// in one colour would cover them in a block of it.
    enum class Pass { Shadow, Outline, Face };

    void draw(Pass pass, Color color, float outline, Vec2 offset = {})
    {
        if (color.a == 0)
            return;

        const float toFontUnits = mLayout.scale * mDensity * kFontUnits;
        GlyphShape shape{.size = int(std::lround(mLayout.style.fontSize * toFontUnits)),
                         .outline = int(std::lround(outline * toFontUnits)),
                         .bold = mLayout.style.bold};
        const Vec2 pixel =
            mSnaps ? Vec2(1 / mRenderer.pixelScale().x, 1 / mRenderer.pixelScale().y) : Vec2(1, 1) / mDensity;
        const Color untinted = premultiplied({kWhite.r, kWhite.g, kWhite.b, color.a});
        for (const PlacedGlyph& placed : mLayout.glyphs) {
            if (placed.colour && pass != Pass::Face)
                continue;
            Vec2 pen = placed.pen + offset;
            shape.index = placed.index;
            shape.face = placed.face;
            // A bitmap neither moves by part of a pixel nor grows, so one copy of it serves every place and pass.
            shape.shift = mSnaps ? snap(pen) : 0;
            const auto [page, uv, box] = GlyphAtlas::shared().find(placed.colour ? colourShape(shape) : shape);
            if (!page)
                continue;
            mPaint.texture = page;
            const Rect place(pen.x + box.x * pixel.x, pen.y + box.y * pixel.y, box.width * pixel.x,
                             box.height * pixel.y);
            mRenderer.drawRect(mPaint, mTransform, place, uv, placed.colour ? untinted : premultiplied(color));
        }
    }

private:
    static GlyphShape colourShape(const GlyphShape& shape)
    {
        return {.index = shape.index, .face = shape.face, .size = shape.size};
    }

    /// Moves the pen onto a whole pixel, and returns what is left for the glyph itself to be shifted by.
    int snap(Vec2& pen) const
    {
        const Vec2 origin(mTransform[3].x, mTransform[3].y);
        const Vec2 scale = mRenderer.pixelScale();
        const float x = std::round((origin.x + pen.x) * scale.x * kSubpixelSteps) / kSubpixelSteps;
        pen = Vec2(std::floor(x) / scale.x, std::round((origin.y + pen.y) * scale.y) / scale.y) - origin;
        return int(std::lround((x - std::floor(x)) * kFontUnits));
    }

    Renderer& mRenderer;
    const Transform& mTransform;
    Paint mPaint;
    const TextLayout& mLayout;
    /// Texels to one of the label's units.
    float mDensity;
    /// The label is neither scaled nor turned, so its texels can be put right on the screen's pixels.
    bool mSnaps;
};

} // namespace

size_t charactersWithoutGlyph()
{
    return Font::system().missingCount();
}

TextNode::TextNode()
{
    setAnchor({0.5f, 0.5f});
}

void TextNode::setText(std::string text)
{
    if (text == mText)
        return;
    mText = std::move(text);
    layOut();
}

Label::Label(std::string text, float fontSize) : mLayout(std::make_unique<TextLayout>())
{
    mLayout->style.fontSize = fontSize;
    setText(std::move(text));
}

Label::~Label() = default;

float Label::fontSize() const
{
    return mLayout->style.fontSize;
}

void Label::setFontSize(float size)
{
    mLayout->style.fontSize = size;
    layOut();
}

void Label::setBox(Size box)
{
    mLayout->style.box = box;
    layOut();
}

void Label::setWrapWidth(float width)
{
    setBox({width, mLayout->style.box.height});
}

void Label::setBreakAnywhere(bool anywhere)
{
    mLayout->style.breaksAnywhere = anywhere;
    layOut();
}

void Label::setShrinkWidth(float width)
{
    mLayout->style.shrinkWidth = width;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical)
{
    mLayout->style.horizontal = horizontal;
    mLayout->style.vertical = vertical;
    layOut();
}

Color Label::textColor() const
{
    return mTextColor;
}

void Label::setTextColor(Color color)
{
    mTextColor = color;
}

void Label::setBold(bool bold)
{
    mLayout->style.bold = bold;
    layOut();
}

void Label::setOutline(Color color, float width)
{
    mOutlineColor = color;
    mLayout->style.outline = std::max(width, 0.0f);
    layOut();
}

void Label::setShadow(Color color, Vec2 offset)
{
    mShadowColor = color;
    mShadowOffset = offset;
}

void Label::layOut()
{
    mLayout->arrange(text());
    setSize(mLayout->size);
}

void Label::draw(Renderer& renderer, const Transform& transform)
{
    // Overhanging strokes and the shadow reach past the label's own box.
    const float reach = fontSize() + mShadowOffset.length();
    const Rect extent(-reach, -reach, size().width + 2 * reach, size().height + 2 * reach);
    if (mLayout->glyphs.empty() || fontSize() <= 0 || !renderer.mayShow(Paint::of(*this), transform, extent))
        return;

    const Color tint = shownColor();
    const float outline = mLayout->style.outline;
    Typesetter typesetter(renderer, transform, *this, *mLayout);
    using Pass = Typesetter::Pass;
    typesetter.draw(Pass::Shadow, modulated(mShadowColor, tint), outline, mShadowOffset);
    if (outline > 0)
        typesetter.draw(Pass::Outline, modulated(mOutlineColor, tint), outline);
    typesetter.draw(Pass::Face, modulated(mTextColor, tint), 0);
}

} // namespace engine

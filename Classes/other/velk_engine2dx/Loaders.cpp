/*
 * Turns descriptor records into sprites, buttons, animations and labels. A name goes through
 * FixPath and then to one of two sources, an image file or the cache of frames, and either gives a
 * Frame whose texture is null when nothing was found. required turns that null into an exception;
 * the button states, numbered animations and ResetLabel test for it themselves and carry on. The
 * platform sign is shared by all the loaders and is applied at the moment of loading, so it must
 * be set before the first name that needs it.
 */
#include "velk_engine2dx/Loaders.h"

#include "velk/Exception.h"
#include "velk/Format.h"
#include "velk/RandomLFSR.h"

#include <algorithm>

using namespace engine;

namespace velk::engine2d_helper {
namespace {

constexpr const char* kNoSpriteTexture = "Error load sprite: texture file no exist";
constexpr const char* kNoSpriteFrame = "Error load sprite: load sprite frame failed";

std::string gPlatformSign;

// An empty name gives an empty frame without trying to load, which is how a button record leaves a
// state out.
Frame wholeImage(const std::string& name)
{
    return name.empty() ? Frame{} : Frame::of(textures::load(FixPath(name)));
}

Frame cachedFrame(const std::string& name)
{
    // The result is copied out, so callers can change its rectangle without touching the cached
    // frame.
    const Frame* frame = frames::find(FixPath(name));
    return frame ? *frame : Frame{};
}

using FrameSource = Frame (*)(const std::string& name);

Frame required(Frame frame, const std::string& message)
{
    if (!frame.texture)
        throw Exception(message);
    return frame;
}

// The texture is dereferenced here, so the image must have passed required first. The new
// rectangle is measured against the whole texture.
Frame cut(Frame image, Rect rect)
{
    image.rect = FixRect(rect, *image.texture);
    return image;
}

// Columns and rows count from the sheet's own origin, so a sheet that is itself a cut-out works
// too. In a 400 x 200 sheet of 4 columns and 2 rows, column 3 of row 1 is 100 x 100 at (300, 100).
Frame cell(Frame sheet, size_t columns, size_t rows, size_t column, size_t row)
{
    const Size size{sheet.rect.width / float(columns), sheet.rect.height / float(rows)};
    sheet.rect = {sheet.rect.origin() + Vec2{size.width * float(column), size.height * float(row)}, size};
    return sheet;
}

Frame firstCell(const AnimationInfo& info)
{
    return cell(required(wholeImage(info.image), kNoSpriteTexture), info.columns, info.rows, 0, 0);
}

std::string numbered(const AnimationMFInfo& info, size_t index)
{
    return format(info.pattern.c_str(), info.first + int(index));
}

/// Appends the frames backwards down to the second, leaving out `skipped` at the turn.
void appendWayBack(std::vector<Frame>& frames, size_t skipped)
{
    // The index falls from the original size, so appended frames are not read back. Frames 0 1 2 3
    // become 0 1 2 3 3 2 1 with nothing skipped, and 0 1 2 3 2 1 with one skipped. Frame 0 is not
    // repeated, because the next cycle starts with it.
    for (size_t i = frames.size(); i > skipped + 1; --i)
        frames.push_back(Frame(frames[i - skipped - 1]));
}

Animation numberedAnimation(const AnimationMFInfo& info, FrameSource source, size_t skippedAtTurn)
{
    Animation animation{.frameDelay = info.delay};
    for (size_t i = 0; i < info.frames; ++i) {
        // A picture that is not found leaves no gap: the later frames move up, and the animation
        // gets shorter.
        if (Frame frame = source(numbered(info, i)); frame.texture)
            animation.frames.push_back(std::move(frame));
    }
    if (info.pingPong)
        appendWayBack(animation.frames, skippedAtTurn);
    return animation;
}

void setButtonImages(ImageItem* button, const ButtonInfo& info, FrameSource source)
{
    // Passes nullptr for a state without a picture, where required would have thrown.
    const auto sprite = [source](const std::string& name) {
        Frame frame = source(name);
        return frame.texture ? new Sprite(std::move(frame)) : nullptr;
    };
    button->setImages(sprite(info.normal), sprite(info.selected), sprite(info.disabled));
}

GlyphStrip stripOf(const Frame& image, const LabelAtlasInfo& info)
{
    // The glyph width is a whole number of pixels: a strip 105 wide with 10 glyphs gives 10 each,
    // and the last 5 pixels belong to none.
    return {image.texture, {size_t(image.rect.width) / info.glyphs, image.rect.height}, char(info.firstCharacter)};
}

template <typename T, typename Info>
T* placed(T* node, const Info& info)
{
    node->setAnchor(info.anchor);
    node->setPosition(info.position);
    return node;
}

template <typename Info>
ImageItem* makeButton(const Info& info)
{
    auto* button = placed(new ImageItem, info);
    // The overload follows the record's own type, so a ButtonFrameInfo looks in the frame cache
    // although it derives from ButtonInfo.
    ResetButton(button, info);
    return button;
}

} // namespace

void SetPlatformSign(std::string sign)
{
    gPlatformSign = std::move(sign);
}

std::string FixPath(std::string name)
{
    constexpr std::string_view mark = "*p";
    // With the sign "ios", "logo_*p.png" becomes "logo_ios.png"; while no sign is set the mark is
    // simply removed.
    if (const size_t at = name.find(mark); at != std::string::npos)
        name.replace(at, mark.size(), gPlatformSign);
    return name;
}

Rect FixRect(Rect rect, const Texture& texture)
{
    // A negative number is scaled by the texture's side and others are taken as pixels. On a 200 x
    // 100 texture, (0, -0.5, -1, -0.5) becomes (0, 50, 200, 50).
    const auto pixels = [](float value, float whole) { return value < 0 ? -value * whole : value; };
    const Size size = texture.size();
    return {pixels(rect.x, size.width), pixels(rect.y, size.height), pixels(rect.width, size.width),
            pixels(rect.height, size.height)};
}

void LoadFrames(const std::string& listName)
{
    frames::addList(FixPath(listName));
}

void RemoveFrames(const std::string& listName)
{
    frames::removeList(FixPath(listName));
}

Frame LoadFrame(const SpriteInfo& info)
{
    return cut(required(wholeImage(info.image), FixPath(info.image)), info.rect);
}

Sprite* LoadSprite(const SpriteInfo& info)
{
    return placed(new Sprite(LoadFrame(info)), info);
}

Sprite* LoadSprite(const SpriteFrameInfo& info)
{
    return placed(new Sprite(required(cachedFrame(info.frame), info.frame)), info);
}

Sprite* LoadSprite(const AnimationInfo& info)
{
    return new Sprite(firstCell(info));
}

Sprite* LoadSprite(const AnimationMFInfo& info)
{
    return new Sprite(required(wholeImage(numbered(info, 0)), kNoSpriteTexture));
}

Sprite* LoadSprite(const AnimationFrameInfo& info)
{
    return new Sprite(required(cachedFrame(numbered(info, 0)), kNoSpriteFrame));
}

void ResetSprite(Sprite* sprite, const SpriteInfo& info)
{
    sprite->setFrame(cut(required(wholeImage(info.image), kNoSpriteTexture), info.rect));
}

void ResetSprite(Sprite* sprite, const SpriteFrameInfo& info)
{
    sprite->setFrame(required(cachedFrame(info.frame), kNoSpriteFrame));
}

void ResetSprite(Sprite* sprite, const AnimationInfo& info)
{
    sprite->setFrame(firstCell(info));
}

void ResetSprite(Sprite* sprite, const AnimationMFInfo& info)
{
    // Uses setTexture where the other overloads use setFrame, because here only the texture is to
    // change.
    sprite->setTexture(required(wholeImage(numbered(info, 0)), kNoSpriteTexture).texture);
}

void ResetSprite(Sprite* sprite, const AnimationFrameInfo& info)
{
    sprite->setFrame(required(cachedFrame(numbered(info, 0)), kNoSpriteFrame));
}

ImageItem* LoadButton(const ButtonInfo3& info)
{
    return makeButton(info);
}

ImageItem* LoadButton(const ButtonInfo& info)
{
    return makeButton(info);
}

ImageItem* LoadButton(const ButtonFrameInfo& info)
{
    return makeButton(info);
}

void ResetButton(ImageItem* button, const ButtonInfo3& info)
{
    const Frame strip = cut(required(wholeImage(info.image), "Error load button"), info.rect);
    // States past the record's count get nullptr: with 2 frames the button has a normal and a
    // selected look but no disabled one.
    const auto state = [&](size_t i) -> Sprite* {
        if (i >= info.frames)
            return nullptr;
        return new Sprite(info.sideBySide ? cell(strip, info.frames, 1, i, 0) : cell(strip, 1, info.frames, 0, i));
    };
    button->setImages(state(0), state(1), state(2));
}

void ResetButton(ImageItem* button, const ButtonInfo& info)
{
    setButtonImages(button, info, wholeImage);
}

void ResetButton(ImageItem* button, const ButtonFrameInfo& info)
{
    setButtonImages(button, info, cachedFrame);
}

Animation LoadAnimation(const AnimationInfo& info, bool randomStart)
{
    const Frame sheet = required(wholeImage(info.image), "Error load animation: no texture");
    std::vector<Frame> frames;
    for (size_t i = 0; i < info.columns * info.rows; ++i) {
        // With 4 columns and 2 rows, i = 5 is column 1 of row 1 when read by rows, and column 2 of
        // row 1 when read by columns.
        frames.push_back(info.rowByRow ? cell(sheet, info.columns, info.rows, i % info.columns, i / info.columns)
                                       : cell(sheet, info.columns, info.rows, i / info.rows, i % info.rows));
    }
    if (info.pingPong)
        appendWayBack(frames, 0);
    if (randomStart) {
        // One generator serves all calls and takes its seed at the first random start, so a fixed
        // seed has to be in place by then.
        static Random starts(Seed::value());
        // Rotating after the way back was added keeps the order of the whole cycle, so a start may
        // also fall on the returning half.
        std::ranges::rotate(frames, frames.begin() + starts.nextBelow(uint32_t(frames.size())));
    }
    return {std::move(frames), info.delay};
}

Animation LoadAnimation(const AnimationMFInfo& info)
{
    // Whole images show the last frame twice at the turn, while cached frames, below, show it
    // once.
    return numberedAnimation(info, wholeImage, 0);
}

Animation LoadAnimation(const AnimationFrameInfo& info)
{
    return numberedAnimation(info, cachedFrame, 1);
}

StripLabel* LoadLabel(const LabelAtlasInfo& info, std::string text)
{
    auto* label = new StripLabel(stripOf(required(wholeImage(info.image), "invalid atlas image file"), info));
    label->setText(std::move(text));
    return placed(label, info);
}

Label* LoadLabel(const LabelSystemInfo& info, std::string text)
{
    auto* label = new Label(std::move(text), info.fontSize);
    label->setAlignment(info.horizontal, info.vertical);
    label->setTextColor(info.color);
    return placed(label, info);
}

Label* LoadLabel(const LabelSystemSimInfo& info, std::string text)
{
    return LoadLabel(LabelSystemInfo{info.fontSize, kWhite, info.position, info.anchor, info.horizontal, info.vertical},
                     std::move(text));
}

void ResetLabel(StripLabel* label, const LabelAtlasInfo& info)
{
    // Tests the texture instead of calling required, so the old strip stays in use when the image
    // is not found.
    if (const Frame image = wholeImage(info.image); image.texture)
        label->setStrip(stripOf(image, info));
}

Menu* CreateMenu()
{
    return new Menu;
}

TouchListener* AddOneByOneTouch(Node* node, bool swallow, std::function<bool(const Touch&)> began, TouchCallback moved,
                                TouchCallback ended)
{
    // `ended` fills both the end and the cancel slot, so it is copied and not moved like the other
    // two.
    return node->addTouchListener({swallow, std::move(began), std::move(moved), ended, ended});
}

void SetGrayEffect(Node* node)
{
    node->setGrey(true);
}

void SetNormalEffect(Node* node)
{
    node->setGrey(false);
}

} // namespace velk::engine2d_helper

/// A picture on screen, and flip-book animations of it.
#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// A part of a texture, in pixels from its top-left corner.
struct Frame {
    TexturePtr texture;
    Rect rect;

    /// The whole of it; an empty frame for null.
    static Frame of(TexturePtr texture);
};

enum class BlendFactor {
    Zero,
    One,
    SourceAlpha,
    OneMinusSourceAlpha,
    SourceColor,
    OneMinusSourceColor,
    DestinationAlpha,
    DestinationColor
};

/// Textures hold premultiplied alpha, and the screen's alpha stays 1.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kNormalBlend{};
inline constexpr Blend kAdditiveBlend{BlendFactor::SourceAlpha, BlendFactor::One};

/// What drawing a picture works out of it that does not change from frame to frame: the part of its box that has
/// ink, and where that lies on the texture it is drawn from. A sprite keeps it as long as its frame, flip, blend and
/// size stay.
struct PictureCut {
    bool made = false;
    /// The box that it was cut from, from the node's corner.
    Size size;
    /// Some of the box has ink.
    bool shows = false;
    bool opaque = false;
    /// Null for plain white.
    Texture* page = nullptr;
    Rect box;
    /// In fractions of the page, from its top-left corner; a negative side flips.
    Rect uv;
};

/// Anchored at its centre.
class Sprite : public Node {
public:
    /// Draws nothing until it gets a frame.
    Sprite();
    explicit Sprite(Frame frame);
    /// The whole image; an empty sprite, and a reported fault, when it does not load.
    explicit Sprite(const std::string& imageName);

    const Frame& frame() const { return mFrame; }
    /// Sets the size. Anchor, flip, tint and opacity stay.
    void setFrame(Frame frame);
    /// The rectangle may be fractional, empty or reach past the texture.
    void setTextureRect(Rect rect);
    /// Keeps the rectangle.
    void setTexture(TexturePtr texture);

    void setFlippedX(bool flipped) { recut(mFlippedX, flipped); }
    void setFlippedY(bool flipped) { recut(mFlippedY, flipped); }
    void setBlend(Blend blend) { recut(mBlend, blend); }

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    template <typename T>
    void recut(T& property, T value)
    {
        property = value;
        mCut.made = false;
    }

    Frame mFrame;
    PictureCut mCut;
    Blend mBlend;
    bool mFlippedX = false;
    bool mFlippedY = false;
};

struct Animation {
    std::vector<Frame> frames;
    /// Seconds that each frame shows.
    float frameDelay = 0;

    float duration() const { return frameDelay * float(frames.size()); }
    Animation reversed() const;
};

/// Plays once on a sprite, resizing it frame by frame, and leaves the last frame showing.
Action animate(Animation animation);

/// Named frames, from XML property lists that each cut up one image: "texture" names it, and the dictionary "frames"
/// gives each frame as "x y width height".
namespace frames {

bool addList(const std::string& listName);
void removeList(const std::string& listName);
/// Null when no list has that name.
const Frame* find(const std::string& frameName);

} // namespace frames
} // namespace engine

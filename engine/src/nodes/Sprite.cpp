/*
 * Draws a rectangle cut from a texture, and plays frame animations by swapping that cut. A new
 * frame or rectangle also resizes the node; a new texture alone leaves rectangle and size as they
 * were.
 */
#include "engine/Sprite.h"

#include "render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

// Copies of the action share one list of frames, while each keeps its own mShown.
class Animate : public IntervalAction {
public:
    explicit Animate(Animation animation)
        : IntervalAction(animation.duration()),
          mFrames(std::make_shared<std::vector<Frame>>(std::move(animation.frames)))
    {}

protected:
    void onStart(Node&) override { mShown = -1; }

    void onStep(Node& target, float t) override
    {
        const int count = int(mFrames->size());
        // With 4 frames, 0.6 shows frame 2, and 1 would give 4 but is held at 3. With no frames
        // the index is -1, which equals the starting mShown, so nothing is looked up.
        const int index = std::min(int(std::max(t, 0.0f) * float(count)), count - 1);
        // Frames are set only on a change. A target that is no Sprite makes the cast throw
        // std::bad_cast.
        if (index != std::exchange(mShown, index))
            dynamic_cast<Sprite&>(target).setFrame((*mFrames)[size_t(index)]);
    }

private:
    std::shared_ptr<const std::vector<Frame>> mFrames;
    int mShown = -1;
};

} // namespace

Frame Frame::of(TexturePtr texture)
{
    const Rect whole({}, texture ? texture->size() : Size());
    return {std::move(texture), whole};
}

Sprite::Sprite()
{
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(Frame frame) : Sprite()
{
    setFrame(std::move(frame));
}

Sprite::Sprite(const std::string& imageName) : Sprite(Frame::of(textures::load(imageName))) {}

void Sprite::setFrame(Frame frame)
{
    mFrame.texture = std::move(frame.texture);
    setTextureRect(frame.rect);
}

void Sprite::setTextureRect(Rect rect)
{
    mFrame.rect = rect;
    // The kept cut belongs to the old rectangle, so it is marked as not made; setTexture does the
    // same.
    mCut.made = false;
    setSize(rect.size());
}

void Sprite::setTexture(TexturePtr texture)
{
    mFrame.texture = std::move(texture);
    mCut.made = false;
}

void Sprite::draw(Renderer& renderer, const Transform& transform)
{
    const Rect& rect = mFrame.rect;
    if (!renderer.isDrawing() || !mFrame.texture || !(rect.width > 0 && rect.height > 0))
        return;

    // Flipping starts at the far edge and runs back: a cut 10 wide at x 20 of a 100 wide texture
    // gives 0.3 and -0.1.
    const auto uv = [&] {
        const Size whole = mFrame.texture->size();
        return Rect((mFlippedX ? rect.maxX() : rect.x) / whole.width, (mFlippedY ? rect.maxY() : rect.y) / whole.height,
                    (mFlippedX ? -rect.width : rect.width) / whole.width,
                    (mFlippedY ? -rect.height : rect.height) / whole.height);
    };
    renderer.drawPicture(Paint::of(*this, mFrame.texture.get(), mBlend), transform, size(), uv, mCut,
                         premultiplied(shownColor()));
}

Animation Animation::reversed() const
{
    return {{frames.rbegin(), frames.rend()}, frameDelay};
}

Action animate(Animation animation)
{
    return Animate(std::move(animation));
}

} // namespace engine

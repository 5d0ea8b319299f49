// Where a node is, how it looks, and the walk that draws it.
#include "engine/Node.h"

#include "render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

Vec2 apply(const Transform& transform, Vec2 point)
{
    const glm::vec4 result = transform * glm::vec4(point.x, point.y, 0, 1);
    return {result.x, result.y};
}

Rect boxAround(const Transform& transform, Size size)
{
    const Vec2 a = apply(transform, {0, 0});
    const Vec2 b = apply(transform, {size.width, 0});
    const Vec2 c = apply(transform, {0, size.height});
    const Vec2 d = apply(transform, {size.width, size.height});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

Transform turned(Vec3 degrees)
{
    Transform turn(1.0f);
    if (degrees.z != 0) {
        const float sine = std::sin(toRadians(degrees.z));
        const float cosine = std::cos(toRadians(degrees.z));
        turn[0] = {cosine, -sine, 0, 0};
        turn[1] = {sine, cosine, 0, 0};
    }
    if (degrees.y != 0)
        turn = glm::rotate(turn, toRadians(degrees.y), {0, 1, 0});
    if (degrees.x != 0)
        turn = glm::rotate(turn, toRadians(degrees.x), {1, 0, 0});
    return turn;
}

/// Whether a transform keeps to the screen's plane: x and y turn and scale only among themselves, and z only scales.
bool isFlat(const Transform& m)
{
    return m[0].z == 0 && m[0].w == 0 && m[1].z == 0 && m[1].w == 0 && m[2].x == 0 && m[2].y == 0 && m[2].w == 0 &&
           m[3].z == 0 && m[3].w == 1;
}

/// Tells each new drawn transform from every one before it, whichever node made it.
uint64_t nextStamp()
{
    static uint64_t last = 0;
    return ++last;
}

uint8_t multiply(uint8_t a, uint8_t b)
{
    return uint8_t(a * b / 255);
}

} // namespace

/// Worked out when asked for: a visit keeps what it draws with, which is made from this only when it changed.
Transform Node::localTransform() const
{
    const Vec2 pivot{mAnchor.x * mSize.width, mAnchor.y * mSize.height};
    const Vec2 place = mPlacedByCorner ? position() + pivot : position();
    Transform local = turned(mRotation);
    local[0] *= mScale.x;
    local[1] *= mScale.y;
    local[2] *= mScale.z;
    local[3] = glm::vec4(place.x, place.y, mPosition.z, 1) - local[0] * pivot.x - local[1] * pivot.y;
    return local;
}

// The sums of the full product in its order, less its terms of zero, and of the local transform only what they read.
Transform Node::flatDrawnTransform(const Transform& parent) const
{
    const Vec2 pivot{mAnchor.x * mSize.width, mAnchor.y * mSize.height};
    const Vec2 place = mPlacedByCorner ? position() + pivot : position();
    Vec2 xAxis{mScale.x, 0};
    Vec2 yAxis{0, mScale.y};
    if (mRotation.z != 0) {
        const float sine = std::sin(toRadians(mRotation.z));
        const float cosine = std::cos(toRadians(mRotation.z));
        xAxis = {cosine * mScale.x, -sine * mScale.x};
        yAxis = {sine * mScale.y, cosine * mScale.y};
    }
    const Vec2 origin{place.x - xAxis.x * pivot.x - yAxis.x * pivot.y, place.y - xAxis.y * pivot.x - yAxis.y * pivot.y};
    const auto product = [&](Vec2 v) {
        return Vec2{parent[0].x * v.x + parent[1].x * v.y, parent[0].y * v.x + parent[1].y * v.y};
    };

    Transform m(0.0f);
    const Vec2 x = product(xAxis);
    const Vec2 y = product(yAxis);
    const Vec2 at = product(origin);
    m[0] = {x.x, x.y, 0, 0};
    m[1] = {y.x, y.y, 0, 0};
    m[2].z = parent[2].z * mScale.z;
    m[3] = {at.x + parent[3].x, at.y + parent[3].y, 0, 1};
    return m;
}

Transform Node::worldTransform() const
{
    return mParent ? mParent->worldTransform() * localTransform() : localTransform();
}

Vec2 Node::toWorld(Vec2 local) const
{
    return apply(worldTransform(), local);
}

Vec2 Node::toLocal(Vec2 world) const
{
    const Transform transform = worldTransform();
    const Vec2 xAxis{transform[0].x, transform[0].y};
    const Vec2 yAxis{transform[1].x, transform[1].y};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

    const Vec2 offset = world - Vec2{transform[3].x, transform[3].y};
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
}

Rect Node::boundingBox() const
{
    return boxAround(localTransform(), mSize);
}

Rect Node::worldBox() const
{
    return boxAround(worldTransform(), mSize);
}

bool Node::isHitBy(Vec2 world) const
{
    return Rect({}, mSize).contains(toLocal(world)) && !isClippedAt(world);
}

bool Node::isClippedAt(Vec2 world) const
{
    return mParent && (mParent->clips(world) || mParent->isClippedAt(world));
}

bool Node::isShown() const
{
    return mVisible && (!mParent || mParent->isShown());
}

Color Node::cascadedColor() const
{
    Color shown = mColor;
    const Color above = mParent->shownColor();
    if (mParent->mCascadesColor)
        shown = {multiply(shown.r, above.r), multiply(shown.g, above.g), multiply(shown.b, above.b), shown.a};
    if (mParent->mCascadesOpacity)
        shown.a = multiply(shown.a, above.a);
    return shown;
}

void Node::setCameraMask(CameraMask mask)
{
    mCameraMask = mask;
    for (Node* child : mChildren)
        child->setCameraMask(mask);
}

const Transform& Node::drawnTransform(Renderer& renderer, const Transform& parentTransform)
{
    if (renderer.isDrawingStencil())
        return renderer.keepToFrameEnd(parentTransform * localTransform());
    const bool underParent = mParent && &parentTransform == &mParent->mDrawnTransform;
    if (underParent && !mDrawnStale && mDrawnFromStamp == mParent->mDrawnStamp)
        return mDrawnTransform;

    const bool flat = underParent && mParent->mDrawnFlat && mRotation.x == 0 && mRotation.y == 0 && mPosition.z == 0;
    const auto product = [&] {
        return flat ? flatDrawnTransform(parentTransform) : parentTransform * localTransform();
    };
    // The same place, set again or reached another way, leaves the children as they are. Only children read the
    // stamp, so a node without any spares itself the comparison.
    if (mChildren.empty()) {
        mDrawnTransform = product();
        mDrawnStamp = nextStamp();
    } else if (const Transform drawn = product(); drawn != mDrawnTransform) {
        mDrawnTransform = drawn;
        mDrawnStamp = nextStamp();
    }
    mDrawnFlat = flat || isFlat(mDrawnTransform);
    mDrawnFromStamp = mParent ? mParent->mDrawnStamp : 0;
    // Made from another transform than the parent's, it is made again next time.
    mDrawnStale = !underParent;
    return mDrawnTransform;
}

void Node::visit(Renderer& renderer, const Transform& parentTransform)
{
    if (!mVisible)
        return;
    const Transform& transform = drawnTransform(renderer, parentTransform);
    if (mOpaqueBox)
        renderer.addCover(*this, transform, *mOpaqueBox);
    if (mChildren.empty())
        draw(renderer, transform);
    else
        drawSubtree(renderer, transform);
}

void Node::drawSubtree(Renderer& renderer, const Transform& transform)
{
    // By index: an override of `visit` may add or remove children.
    size_t i = 0;
    for (; i < mChildren.size() && mChildren[i]->mZOrder < 0; ++i)
        mChildren[i]->visit(renderer, transform);
    draw(renderer, transform);
    for (; i < mChildren.size(); ++i)
        mChildren[i]->visit(renderer, transform);
}

} // namespace engine

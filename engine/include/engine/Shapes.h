/// Nodes that need no picture: a sheet of colour, lines and polygons, and clipping.
#pragma once

#include "engine/Node.h"

#include <array>
#include <span>

namespace engine {

/// A layer filled with the node's colour and opacity.
class ColorLayer : public Layer {
public:
    /// Design-sized.
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Transform& transform) override;
};

/// Keeps what is added to it, in its own space, until it is cleared.
class ShapeNode : public Node {
public:
    void addLine(Vec2 from, Vec2 to, float width, Color color);
    /// Convex.
    void addPolygon(std::span<const Vec2> corners, Color fill);
    void addRect(Rect rect, Color fill);
    /// With smooth edges, shaded from top to bottom.
    void addRoundedRect(Rect rect, float radius, Color top, Color bottom);
    void clear();

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    struct Corner {
        Vec2 position;
        Color color;
    };

    void addFan(std::span<const Corner> corners);
    void addSmooth(std::span<const Corner> anticlockwise);

    std::vector<std::array<Corner, 4>> mQuads;
};

/// Shows its children only where the stencil's alpha is above the threshold. Clipping nests.
class ClipNode : public Node {
public:
    /// The stencil is placed as if it were a child, is never shown by this node, and may have another parent.
    ClipNode(Node* stencil, float alphaThreshold);

    Node* stencil() const { return mStencil; }
    void visit(Renderer& renderer, const Transform& parentTransform) override;

private:
    Ref<Node> mStencil;
    float mAlphaThreshold;
};

/// Cuts its children off at its own rectangle, for drawing and for touches.
class Viewport : public Node {
public:
    explicit Viewport(Size size);

    void visit(Renderer& renderer, const Transform& parentTransform) override;

protected:
    bool clips(Vec2 world) const override;
};

} // namespace engine

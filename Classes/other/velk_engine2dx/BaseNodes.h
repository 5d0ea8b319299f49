/// The bases of the game's own scenes, layers and nodes. All are made with plain `new`, and one that nobody adds or
/// holds is gone at the end of the frame.
#pragma once

#include "engine/Shapes.h"

namespace velk {

class MyScene : public engine::Scene {};
class MyLayer : public engine::Layer {};
class MyNode : public engine::Node {};

/// Covers the design screen whatever its parent's place and scale: the dim layer behind a dialog that pops in.
class MyLayerColor : public engine::ColorLayer {
public:
    explicit MyLayerColor(engine::Color color) : ColorLayer(color) {}

    void visit(engine::Renderer& renderer, const engine::Transform&) override
    {
        ColorLayer::visit(renderer, engine::Transform(1.0f));
    }
};

} // namespace velk

/// A band of light that shows only over the opaque part of a button, for the effects that sweep it across.
#pragma once

#include "engine/Shapes.h"
#include "engine/Sprite.h"

class GlowBand : public engine::ClipNode {
public:
    GlowBand(engine::Node* stencil, float alphaThreshold);

    /// Moves the band once from one x to the other. The action may run on any node that does not outlive this one.
    engine::Action sweep(float fromX, float toX, float seconds) const;

    engine::Sprite* glow() const { return mGlow; }

private:
    engine::Sprite* mGlow;
};

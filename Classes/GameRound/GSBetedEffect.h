/// A glint that slides once up a bet stack, at a random moment, and removes itself.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class GSBetedEffect : public velk::MyNode {
public:
    /// Points in the parent's space.
    GSBetedEffect(engine::Vec2 from, engine::Vec2 to);
};

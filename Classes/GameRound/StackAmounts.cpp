/*
 * Makes the stacks show their amounts on this layer and copies the panel's position, scale and
 * visibility at each visit.
 */
#include "GameRound/StackAmounts.h"

StackAmounts::StackAmounts(engine::Node* panel, std::span<GSBetedInfoNode* const> stacks) : mPanel(panel)
{
    for (GSBetedInfoNode* stack : stacks)
        stack->showAmountOn(this);
}

void StackAmounts::visit(engine::Renderer& renderer, const engine::Transform& parentTransform)
{
    // Once the panel is gone, the last copied values stay.
    if (engine::Node* panel = mPanel.get()) {
        setPosition3D(panel->position3D());
        setScale3D(panel->scale3D());
        setVisible(panel->isVisible());
    }
    MyNode::visit(renderer, parentTransform);
}

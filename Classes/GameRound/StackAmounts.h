/// The amounts over a bet panel's stacks, drawn from higher up in the room than the panel itself, so that a player
/// reads every amount over whatever the room draws between the two. The layer takes the panel's place and visibility
/// before it draws, so the amounts slide and hide with it.
#pragma once

#include "GameRound/GSBetedInfoNode.h"
#include "engine/Ref.h"
#include "velk_engine2dx/BaseNodes.h"

#include <span>

class StackAmounts : public velk::MyNode {
public:
    /// The layer is the panel's sibling; each stack's amount moves onto it.
    StackAmounts(engine::Node* panel, std::span<GSBetedInfoNode* const> stacks);

    void visit(engine::Renderer& renderer, const engine::Transform& parentTransform) override;

private:
    engine::WeakRef<engine::Node> mPanel;
};

/// The badges of a player's profile. Each is a new node, built around its origin.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class IconNode {
public:
    static velk::MyNode* GetVipNode(int vipLevel);
    static velk::MyNode* GetLevelNode(int level);
    static velk::MyNode* GetBagNode();
    static velk::MyNode* GetScoreNode();
    static velk::MyNode* GetAchievementNode();
};

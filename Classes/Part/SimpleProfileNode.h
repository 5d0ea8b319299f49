/// The signed-in player at the top of a room's list: avatar, name, VIP level and score.
#pragma once

#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

class ActiveNumber;
class AvatarIcon;

class SimpleProfileNode : public velk::MyNode {
public:
    SimpleProfileNode();

    /// Both read the data hub.
    void updateInfo();
    void updateScore();

    AvatarIcon* avatar() const { return mAvatar; }
    ActiveNumber* score() const { return mScore; }

private:
    void buildAvatar();
    void buildTexts();
    void _showStars();

    AvatarIcon* mAvatar = nullptr;
    engine::Label* mName = nullptr;
    engine::StripLabel* mVipLevel = nullptr;
    ActiveNumber* mScore = nullptr;
};

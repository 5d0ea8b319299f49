/// The plate beside a seat's cannon: the player's framed avatar, VIP level, name and shown score. A tap on it opens
/// the player's profile.
#pragma once

#include "Part/ActiveNumber.h"
#include "Part/AvatarIcon.h"
#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

#include <array>

namespace SrcFishUserInfo {
/// By seat, from the cannon.
extern const std::array<engine::Vec2, 4> infoPos;
extern const velk::engine2d_helper::ButtonInfo3 btBg;
extern const velk::engine2d_helper::LabelSystemInfo lbName;
extern const velk::engine2d_helper::LabelAtlasInfo lbScore;
extern const velk::engine2d_helper::LabelAtlasInfo lbVip;
extern const velk::engine2d_helper::SpriteInfo spScoreIcon;
} // namespace SrcFishUserInfo

class FishUserInfo : public velk::MyNode {
public:
    explicit FishUserInfo(int seat);

    /// Shows the seat's player; an empty seat keeps what it showed.
    void updateInfo();
    /// Shows the seat's player's shown score at once, with a bounce; an empty seat keeps its number.
    void updateScore();

    /// The main screen sets its red mark on the player's own plate.
    AvatarIcon* avatar = nullptr;

private:
    void buildPlate();
    void onTap();

    engine::Label* nameLabel = nullptr;
    ActiveNumber* scoreNumber = nullptr;
    engine::StripLabel* vipLabel = nullptr;
    int seat = 0;
};

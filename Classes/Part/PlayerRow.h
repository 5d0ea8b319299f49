/// Who a row of a list stands for: the avatar, the name with its shadow, the VIP badge with its level, and the city.
/// The friends, the ranks, the prayer visitors, the chat and the red envelopes show a player this way.
#pragma once

#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

#include <string>

class AvatarIcon;
class CPlayerSimpleInfo;
class CPlayerDetailInfo;

class PlayerRow : public velk::MyNode {
public:
    /// What the row shows of a player, whichever record it comes from.
    struct Who {
        uint32_t uid = 0;
        std::string name;
        int vipLevel = 0;
        int avatarId = 0;
        int pictureVersion = 0;
        std::string city;
        /// A pseudo-player has no VIP level to show.
        bool vipShown = true;

        static Who of(const CPlayerDetailInfo& player);
    };

    /// In the row's coordinates, from its bottom-left corner. The name, the badge and the city start at `textX`.
    struct Layout {
        engine::Vec2 avatar;
        float textX = 0;
    };

    /// The city shows only where the remote configuration shows cities.
    PlayerRow(const Layout& layout, const Who& who);

    AvatarIcon* avatar() const { return mAvatar; }
    engine::Label* name() const { return mName; }
    /// Null where cities are not shown.
    engine::Label* city() const { return mCity; }

private:
    void buildAvatar(const Layout& layout, const Who& who);
    void buildName(const Layout& layout, const Who& who);
    void buildVip(const Layout& layout, int vipLevel);
    void buildCity(const Layout& layout, const std::string& city);

    AvatarIcon* mAvatar = nullptr;
    engine::Label* mName = nullptr;
    engine::Label* mCity = nullptr;
};

/// The card that rises past a slot room's player list when another player of the room wins a bonus game, a full board
/// or a pool: who won, what and how much. It removes itself after a few seconds.
#pragma once

#include "GameSlots/SlotJPLook.h"
#include "velk_engine2dx/BaseNodes.h"

#include <memory>

class CPlayerDetailInfo;

class SlotRewardItem : public velk::MyNode {
public:
    SlotRewardItem(const SlotJPLook& look, int kind, int64_t amount, int count,
                   const std::shared_ptr<CPlayerDetailInfo>& winner);

    /// The kind's words: the bonus games' count, the full board's name, or the pool's.
    static std::string kindText(const SlotJPLook& look, int kind, int count);
    static std::string emblemOf(const SlotJPLook& look, int kind);
};

class SHRewardItem : public SlotRewardItem {
public:
    SHRewardItem(int kind, int64_t amount, int count, const std::shared_ptr<CPlayerDetailInfo>& winner);
};

class YZMRewardItem : public SlotRewardItem {
public:
    YZMRewardItem(int kind, int64_t amount, int count, const std::shared_ptr<CPlayerDetailInfo>& winner);
};

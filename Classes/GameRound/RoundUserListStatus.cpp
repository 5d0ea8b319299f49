/*
 * Writes the two lines of the status bar from the room and from the total passed in. The total is
 * not kept, while the level and head count are read from mRoom at each update, so one call renews
 * both lines.
 */
#include "GameRound/RoundUserListStatus.h"

#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Formatting.h"
#include "GameRound/RoundData.h"
#include "velk_engine2dx/Kit.h"

namespace SrcRoundUserListStatus {
const SpriteInfo spBackground{"image_menu_profile_online_statics_bg.png", {-2, 33}, Anchor::kLeft};
constexpr Color kYellow{255, 255, 0, 255};
const LabelSystemInfo lbPlayers{21, kYellow, {15, 16}, Anchor::kLeft, HAlign::Left, VAlign::Centre};
const LabelSystemInfo lbTotal{21, kYellow, {320, 16}, Anchor::kRight, HAlign::Left, VAlign::Centre};
constexpr int kLabelZ = 2;
} // namespace SrcRoundUserListStatus

using namespace SrcRoundUserListStatus;

// The room is held by reference and must outlive this node. Both labels have to be made before the
// first update, which writes to them.
RoundUserListStatus::RoundUserListStatus(const RoundData& room) : mRoom(room)
{
    addChild(LoadSprite(spBackground));
    mPlayers = addChild(LoadLabel(lbPlayers, ""), kLabelZ);
    mTotal = addChild(LoadLabel(lbTotal, ""), kLabelZ);
    updateStatisticInfo(0);
}

void RoundUserListStatus::updateStatisticInfo(unsigned long total)
{
    const auto players = int(mRoom.headCount(DataMng::Get()->self->uid));
    mPlayers->setText(TextMng::getFmt("Onlines_SD", getCasinoNameByIndex(mRoom.roomIndex), players));
    mTotal->setText(TextMng::getFmt("TotalBet_L", int64_t(total)));
}

#include "GameSlots/SlotLoading.h"

#include "GameSlots/SHDataMng.h"
#include "GameSlots/SlotMain.h"
#include "GameSlots/YZMDataMng.h"
#include "Lobby/GameEntryShuihu.h"
#include "Lobby/GameEntryYZM.h"
#include "Protocol/SlotMessages.h"

namespace {

/// The players of a slot room are kept with their VIP levels, which their records carry.
RoundLoading::Setup slotSetup(SlotData& model, std::function<engine::Node*()> makeEntry,
                              std::function<void(RoundLoading&)> loadPlayers, std::function<GameLayerBase*()> makeMain)
{
    return {
        .makeEntry = std::move(makeEntry),
        .loadPlayers = std::move(loadPlayers),
        .clearPlayers = [&model] { model.users.clear(); },
        .addPlayer = [&model](const PlayerSimpleInfo& record) { model.addUser(record.playerId, record.vipLevel); },
        // The others, as the room's own line counts them: the player is never in the model's list.
        .playerCount = [&model] { return model.users.size(); },
        .makeMain = std::move(makeMain),
        .mainProjection = engine::Projection::Flat,
    };
}

} // namespace

SHLoading::SHLoading(bool lastJP)
    : RoundLoading(slotSetup(
          *SHDataMng::Get(), [] { return static_cast<engine::Node*>(new GameEntryShuihu({})); },
          RoundLoading::playersFrom(ClientHelper::DoGetShuihuPlayers),
          [lastJP] { return static_cast<GameLayerBase*>(new SHMain(lastJP)); }))
{}

YZMLoading::YZMLoading(int room)
    : RoundLoading(slotSetup(
          *YZMDataMng::Get(), [] { return static_cast<engine::Node*>(new GameEntryYZM({})); },
          RoundLoading::playersFrom(ClientHelper::DoGetYZMPlayers),
          [room] { return static_cast<GameLayerBase*>(new YZMMain(room)); }))
{}

#include "server/handlers/Handlers.h"

#include "server/handlers/RequestNames.h"
#include "velk/Log.h"

namespace server {

Handlers::Handlers()
{
    addLoginHandlers(*this);
    addPlayerHandlers(*this);
    addLobbyHandlers(*this);
    addRoomHandlers(*this);
    addFishingHandlers(*this);
    addSlotHandlers(*this);
    addStoreHandlers(*this);
    addDailyHandlers(*this);
    addSocialHandlers(*this);
    addProfileHandlers(*this);
    addMailHandlers(*this);
    addFriendHandlers(*this);
    addBankHandlers(*this);
    addBagHandlers(*this);
    addChatHandlers(*this);
    addEnvelopeHandlers(*this);
    addTicketHandlers(*this);
    addRankHandlers(*this);
    addAchievementHandlers(*this);
    addPrayerHandlers(*this);
    addWelfareHandlers(*this);
}

void Handlers::dispatch(Player& player, std::span<uint8_t> frame) const
{
    const uint16_t id = readFrameId(frame.data());
    const auto entry = mRows.find(id);
    const When when = entry == mRows.end() ? When::LoggedIn : entry->second.when;

    if (when != When::Always && player.isLoggedIn() != (when == When::LoggedIn))
        player.close("a request came out of turn");
    else if (entry != mRows.end())
        entry->second.serve(player, frame);
    else if (const std::string name = requestName(id); !name.empty())
        velk::Log::Error(kLogTag, "not served: %s (%d)", name.c_str(), id);
    else
        player.close("a frame was no request");
}

} // namespace server

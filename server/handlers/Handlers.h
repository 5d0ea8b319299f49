/// The table from a request's id to the function that serves it. Each family of requests has a file that adds its rows.
#pragma once

#include "Protocol/Frame.h"
#include "server/hall/Player.h"

#include <functional>

namespace server {

/// The result of a refusal for which the client has no text of its own.
inline constexpr uint8_t kRefused = 1;

class Handlers {
public:
    /// When a request may come. One that comes at another time closes the connection.
    enum class When { Always, BeforeLogin, LoggedIn };

    Handlers();

    template <class Request>
    void add(void (*serve)(Player&, const Request&), When when = When::LoggedIn)
    {
        const auto decodeAndServe = [serve](Player& player, std::span<uint8_t> frame) {
            Request request;
            if (decodeFrame(request, frame.size(), frame.data()))
                serve(player, request);
            else
                player.close("a request was cut short");
        };
        mRows[Request::kId] = {when, decodeAndServe};
    }

    /// For a request that needs neither an answer nor any work.
    template <class Request>
    void ignore()
    {
        add(+[](Player&, const Request&) {});
    }

    void dispatch(Player& player, std::span<uint8_t> frame) const;

private:
    struct Row {
        When when;
        std::function<void(Player&, std::span<uint8_t>)> serve;
    };

    std::map<uint16_t, Row> mRows;
};

void addLoginHandlers(Handlers& handlers);
void addPlayerHandlers(Handlers& handlers);
void addLobbyHandlers(Handlers& handlers);
void addRoomHandlers(Handlers& handlers);
void addFishingHandlers(Handlers& handlers);
void addSlotHandlers(Handlers& handlers);
void addStoreHandlers(Handlers& handlers);
void addDailyHandlers(Handlers& handlers);
void addSocialHandlers(Handlers& handlers);
void addProfileHandlers(Handlers& handlers);
void addMailHandlers(Handlers& handlers);
void addFriendHandlers(Handlers& handlers);
void addBankHandlers(Handlers& handlers);
void addBagHandlers(Handlers& handlers);
void addChatHandlers(Handlers& handlers);
void addEnvelopeHandlers(Handlers& handlers);
void addTicketHandlers(Handlers& handlers);
void addRankHandlers(Handlers& handlers);
void addAchievementHandlers(Handlers& handlers);
void addPrayerHandlers(Handlers& handlers);
void addWelfareHandlers(Handlers& handlers);

/// The day of the daily rewards, counted from 1, as `server day N` moves it.
int64_t dayNumber(const Player& player);

/// Offers a welfare gift of the table; false for an id that has none. An offer that has been collected comes again, but
/// cannot be claimed, until the next day for a daily gift.
bool offerWelfareGift(Player& player, uint16_t giftId);
/// The house's own rule: a player who comes to the lobby low on coins is offered the relief, once a day.
void offerReliefIfLow(Player& player);
/// The score for rating the app, while the player has not had it.
int64_t commentRewardOf(const Player& player);

} // namespace server

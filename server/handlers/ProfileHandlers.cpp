#include "server/handlers/Handlers.h"

#include "Protocol/NameKey.h"
#include "Protocol/Nickname.h"
#include "Protocol/PlayerMessages.h"
#include "Protocol/PlayerText.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/hall/Likes.h"

#include <array>

namespace server {
namespace {

/// The VIP level that each stock picture asks for.
constexpr std::array<int, 14> kPictureVipLevels = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 9, 9, 10};

/// Short enough, and without the '@' of an account's name: what costs nothing to find out, and bounds what follows.
bool fitsANickname(const std::string& nickname)
{
    return nickname.size() < sizeof(PlayerSimpleInfo::nickname) && Nickname::width(nickname) <= Nickname::kMostWidth &&
           nickname.find('@') == std::string::npos;
}

/// A name that reads as another's is taken, whatever else is wrong with it, so that a lookalike is told as such.
uint8_t nicknameRefusal(Player& player, const std::string& nickname)
{
    if (player.account().profile.nicknameChanged || !fitsANickname(nickname))
        return kRefused;
    if (player.hall().storage().nicknames().isTaken(nickname, player.id()))
        return res_change_nickname::kNameTaken;
    if (const PlayerText::Fault fault = PlayerText::faultOf(nickname))
        return fault;
    // What passes the text rule may still read as nothing once what is drawn as nothing is taken out.
    return PlayerText::nameKeys(nickname).asWritten.empty() ? uint8_t(PlayerText::kBlank) : kResultOk;
}

void changeNickname(Player& player, const req_change_nickname& request)
{
    res_change_nickname reply;
    reply.result = nicknameRefusal(player, request.nickname);
    if (reply.result == kResultOk)
        player.update([&](Account& account) {
            account.nickname = request.nickname;
            account.profile.nicknameChanged = true;
        });
    reply.nickname = player.account().nickname;
    player.send(reply);
}

void changePicture(Player& player, const req_change_head& request)
{
    res_change_head reply;
    reply.avatarId = request.avatarId;
    if (request.avatarId >= kPictureVipLevels.size() ||
        player.account().vipLevel() < kPictureVipLevels[request.avatarId])
        reply.result = kRefused;
    else
        player.update([&](Account& account) { account.avatarId = request.avatarId; });
    player.send(reply);
}

/// Every player may upload a picture of their own.
void mayUploadPicture(Player& player, const req_query_change_custom_head&)
{
    player.answer<res_query_change_custom_head>(kResultOk);
}

void pictureUploaded(Player& player, const req_changed_custom_head&)
{
    player.update([](Account& account) {
        account.avatarId = PlayerSimpleInfo::kCustomAvatar;
        ++account.profile.pictureVersion;
    });
    res_changed_custom_head reply;
    reply.customAvatarVersion = uint16_t(player.account().profile.pictureVersion);
    player.send(reply);
}

void like(Player& player, const req_like_someone& request)
{
    res_like_someone reply;
    if (request.playerId == player.id() || !player.hall().findDetail(request.playerId))
        reply.result = kRefused;
    else if (const auto count = server::like(player.hall(), player.detail().card, request.playerId))
        reply.count = uint16_t(std::min<int64_t>(*count, UINT16_MAX));
    else
        reply.result = res_like_someone::kDailyLimit;
    player.send(reply);
}

void showLocation(Player& player, const req_show_geo_addr& request)
{
    player.update([&](Account& account) { account.profile.locationShown = request.show != 0; });
    player.answer<res_show_geo_addr>(kResultOk);
}

} // namespace

void addProfileHandlers(Handlers& handlers)
{
    handlers.add(changeNickname);
    handlers.add(changePicture);
    handlers.add(mayUploadPicture);
    handlers.add(pictureUploaded);
    handlers.add(like);
    handlers.add(showLocation);
}

} // namespace server

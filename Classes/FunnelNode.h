/// The steps of a player's way through the screens, as ClientHelper::DoLogAction reports them.
#pragma once

namespace FunnelNode {

enum : int {
    kSignedIn = 1,
    kLobbyLoading = 2,
    kLobbyEntered = 3,
    kWelfareOpened = 4,
    kWelfarePressed = 5,
    kFirstFishRoomEntered = 6,
    kFirstFishRoomLeft = 7,
    kSecondFishRoomEntered = 8,
    kSecondFishRoomLeft = 9,
    kFirstCrateClaimed = 10,
    kSecondCrateClaimed = 11,
    kProfileOpened = 12,
    kLevelGiftsOpened = 13,
    kLevelGiftClaimed = 14,
    kAchievementsOpened = 15,
    kActivityOpened = 16,
    kTicketsOpened = 17,
    kRankOpened = 18,
    kBagOpened = 19,
    kMailOpened = 20,
    kFriendsOpened = 21,
    kVipOpened = 22,
    kStoreOpened = 23,
    kChatSent = 24,
    kEnvelopeOpened = 25,
    kEnvelopeSent = 26,
};

} // namespace FunnelNode

// The two machines' collections of full boards.

#include "ClientHelper.h"
#include "GameSlots/SHDataMng.h"
#include "GameSlots/SlotMenuFullWin.h"
#include "GameSlots/YZMDataMng.h"
#include "Protocol/PlayerMessages.h"
#include "Reply.h"

namespace {

// Kinds 0 to 11. The collection's array must hold at least this many counts.
constexpr int kCounts = 12;

/// A collection is awaited under the id of its request, not of its reply.
template <class Request, bool (*send)(const ReplyHandler<typename Request::Reply>&)>
bool requestOf(engine::Node* owner, std::function<void(const SameWinInfo&)> onReply)
{
    using Reply = typename Request::Reply;
    // The reply is narrowed to its collection here, so both machines' request types fit the one
    // callback type of the look. The result is whatever the send function returns.
    return send(awaitReply(owner, [onReply = std::move(onReply)](const Reply& reply) { onReply(reply.collection); },
                           {.waitId = Request::kId}));
}

// Copies the counts out of the message into a vector that the model can keep after the reply is
// gone.
std::vector<int> countsOf(const SameWinInfo& collection)
{
    std::vector<int> counts;
    // Kind 0 is copied too, so that a position in the vector is the kind itself: counts[3] belongs
    // to kind 3, with no shift by one.
    for (int kind = 0; kind < kCounts; ++kind)
        counts.push_back(collection.counts[kind]);
    return counts;
}

// Shared by both looks. The places run from the right of the screen to the left, in columns of
// two, three, three, two and one. The counter positions of each look follow the same order, so an
// entry moved here has to move there as well.
constexpr std::array<engine::Vec2, SlotFullWinLook::kCards> kCardPositions = {{{987, 280},
                                                                               {987, 430},
                                                                               {827, 225},
                                                                               {827, 360},
                                                                               {827, 495},
                                                                               {667, 225},
                                                                               {667, 360},
                                                                               {667, 495},
                                                                               {507, 280},
                                                                               {507, 430},
                                                                               {339, 360}}};

} // namespace

// Each counter stands a little right of its card and below it: the first card at 987, 280 has its
// counter at 1025, 225.
const SlotFullWinLook kSHFullWinLook{
    .title = "image_game_shuihu_fullwin_title.png",
    .cards = "image_game_shuihu_fullwin_card.png",
    .columns = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    .cardPositions = kCardPositions,
    .counterPositions = {{{1025, 225},
                          {1022, 375},
                          {843, 170},
                          {841, 305},
                          {841, 441},
                          {703, 170},
                          {698, 307},
                          {697, 443},
                          {559, 225},
                          {548, 375},
                          {396, 279}}},
    .infoKey = "MenuFullWinInfo",
    .request = requestOf<req_get_sh_same_win_info, ClientHelper::DoGetSHFull>,
    .store =
        [](const SameWinInfo& collection) {
            // Flag and counts are stored together from one reply, so the two getters below answer
            // from the same collection.
            SHDataMng::Get()->allDragonsOpened = collection.allOpened;
            // The getter hands out a reference to this vector, so a reader that asks again after a
            // reply sees the new counts.
            SHDataMng::Get()->fullWinCounts = countsOf(collection);
        },
    .counts = []() -> const std::vector<int>& { return SHDataMng::Get()->fullWinCounts; },
    .allOpened = [] { return SHDataMng::Get()->allDragonsOpened != 0; },
    .hasDragon = true,
};

// Holds the same card places as the other look, but the columns are shifted by two: 9 and 10 come
// first and 0 stands third. Each of 0 to 10 still appears once.
const SlotFullWinLook kYZMFullWinLook{
    .title = "image_game_yzm_fullwin_title.png",
    .cards = "yzm_fullwin_card.png",
    .columns = {9, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8},
    .cardPositions = kCardPositions,
    .counterPositions = {{{1022, 225},
                          {1022, 375},
                          {856, 170},
                          {856, 305},
                          {856, 441},
                          {703, 170},
                          {698, 307},
                          {697, 443},
                          {545, 225},
                          {545, 375},
                          {380, 305}}},
    .infoKey = "YZMMenuFullWinInfo",
    .request = requestOf<req_get_yzm_same_win_info, ClientHelper::DoGetYZMFull>,
    .store =
        [](const SameWinInfo& collection) {
            // Stored as a plain figure; this look has no dragon, and its allOpened answers false
            // whatever is kept here.
            YZMDataMng::Get()->sameWinHead = collection.allOpened;
            YZMDataMng::Get()->sameWinCounts = countsOf(collection);
        },
    .counts = []() -> const std::vector<int>& { return YZMDataMng::Get()->sameWinCounts; },
    .allOpened = [] { return false; },
    .hasDragon = false,
};

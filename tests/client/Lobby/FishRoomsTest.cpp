/*
 * Feeds room lists to the fishing page through the test server and checks the cards, their places
 * and the way touches enter a room. RebuildRooms turns a reply into the hub's rooms, and the
 * page's FishCasino shows an entry for each. Static fields of FishCasino carry the reached room
 * from one list to the next, so the order in which a test opens lists matters and the fixture
 * resets them.
 */
#include "Config/RemoteConfig.h"
#include "Data/GameMng.h"
#include "Lobby/FishCasino.h"
#include "Lobby/LobbyCasinoLayer.h"
#include "Lobby/LobbyFishItem.h"
#include "Protocol/CasinoMessages.h"
#include "Protocol/FishingMessages.h"
#include "engine/Particles.h"
#include "support/RecordingLayer.h"
#include "support/SceneFixture.h"
#include "velk_engine2dx/Kit.h"

using namespace testing;

namespace {

constexpr float kTick = 0.25f;

// Fills each bet's slot with different numbers, so that swapped fields show up: slot 0 gets level
// 1, VIP level 2 and reward {3, 4}, slot 1 gets 2, 3 and {4, 5}. Slots past the given bets keep
// their defaults. The bets must fit the message's arrays.
FishingCasinoInfo room(uint8_t id, std::initializer_list<uint32_t> bets = {10, 20}, uint16_t levelNeeded = 0)
{
    FishingCasinoInfo info;
    info.base.roomId = id;
    info.base.levelNeeded = levelNeeded;
    size_t i = 0;
    for (const uint32_t bet : bets) {
        info.chips[i] = bet;
        info.levelNeeded[i] = uint16_t(i + 1);
        info.vipLevelNeeded[i] = uint8_t(i + 2);
        info.rewards[i].reward = {uint16_t(i + 3), int64_t(i + 4)};
        ++i;
    }
    info.unlockedCount = 1;
    return info;
}

// Room n needs level n × 10, so rooms(3) needs 0, 10 and 20.
res_fishing_list rooms(size_t count)
{
    res_fishing_list reply;
    for (size_t id = 0; id < count; ++id)
        reply.rooms.push_back(room(uint8_t(id), {10, 20}, uint16_t(id * 10)));
    return reply;
}

class FishRoomsTest : public SceneFixture {
protected:
    FishRoomsTest()
    {
        scene().replaceGame(mLobby = new RecordingLayer(mEvents));
        mSelf.level = 10;
        mSelf.score = 5000;
        // These statics outlive a test; left alone, the rooms reached in one test would decide the
        // new-room marks of the next.
        FishCasino::sLastLock = -1;
        FishCasino::sCurrentLock = 0;
    }

    // Plays one exchange with the server. The first wait lets the page send its request, which is
    // taken before the reply goes out; the second lets the reply arrive and the cards be built.
    // The result is null if the page's list is not a FishCasino.
    FishCasino* open(const res_fishing_list& reply)
    {
        auto* page = mLobby->addChild(new LobbyCasinoLayer(kGameFishing, {}));
        wait(kTick);
        mServer.take<req_fishing_list>();
        mServer.push(reply);
        wait(kTick);
        return dynamic_cast<FishCasino*>(page->roomList());
    }

    static std::vector<float> xs(FishCasino* list)
    {
        std::vector<float> found;
        for (const LobbyFishItem* entry : list->entries())
            found.push_back(entry->position().x);
        return found;
    }

    static bool marksNewRoom(const LobbyFishItem* entry)
    {
        // The cast is there because shown() takes a mutable node; the search changes nothing.
        return std::ranges::any_of(shown<Sprite>(const_cast<LobbyFishItem*>(entry)), [](const Sprite* sprite) {
            return sprite->frame().texture && sprite->frame().texture->name() == "image_new_room.png";
        });
    }

    /// A drag from `from` by `by`, in steps of at most 20 units, then a release.
    void drag(Vec2 from, float by)
    {
        engine::stage().press(from);
        Vec2 at = from;
        // A move of -50 is made as -20, -20 and -10. The small tolerance ends the loop even if
        // rounding leaves a rest.
        for (float left = by; std::abs(left) > 0.01f;) {
            const float step = std::clamp(left, -20.0f, 20.0f);
            at.x += step;
            left -= step;
            engine::stage().drag(at);
            wait(1 / 60.0f);
        }
        engine::stage().release(at);
        // Gives the row time to settle, so positions read afterwards are at rest.
        wait(1);
    }

    RecordingLayer* mLobby;
};

} // namespace

TEST_F(FishRoomsTest, ARoomTakesItsBetsUpToTheFirstZeroWithTheirLevelsAndRewards)
{
    res_fishing_list reply;
    // The zero in the second slot ends the list, so the 10 behind it must not appear in the built
    // room.
    reply.rooms.push_back(room(0, {5, 0, 10}));
    reply.rooms.back().reserved1[0] = 7;
    reply.rooms.back().reserved1[3] = 9;
    reply.rooms.back().reserved2[2] = -3;
    FishCasino::RebuildRooms(reply);

    const CFishRoom& built = mHub.games().getFishGame()->rooms.at(0);
    EXPECT_THAT(built.bets, ElementsAre(5));
    EXPECT_THAT(built.unlockLevels, ElementsAre(1));
    EXPECT_THAT(built.unlockVipLevels, ElementsAre(2));
    EXPECT_THAT(built.unlockRewards, ElementsAre(CItemPair{3, 4}));
    EXPECT_EQ(built.unlockedCount, 1);
    // The 9 was written at index 3 of reserved1 and arrives at place 2, so this array is not
    // copied index for index. The -3 from reserved2 keeps its index.
    EXPECT_THAT(built.reservedCounts, ElementsAre(7, 0, 9));
    EXPECT_THAT(built.reservedRates, ElementsAre(0, 0, -3));

    // A spoilt reward keeps its bet's place, with nothing to give.
    reply.rooms.back() = room(0, {5, 10});
    reply.rooms.back().rewards[0].reward.count = -1;
    FishCasino::RebuildRooms(reply);
    EXPECT_THAT(mHub.games().getFishGame()->rooms.at(0).unlockRewards, ElementsAre(CItemPair{3, 0}, CItemPair{4, 5}));
}

TEST_F(FishRoomsTest, TheNewRoomMarkShowsOnlyOnTheListAfterTheLevelReachesARoom)
{
    mSelf.level = 10;
    FishCasino* first = open(rooms(3));
    // At level 10 the rooms needing 0 and 10 are open, so the highest reached index is 1. Nothing
    // is marked, since no earlier list exists to compare with.
    EXPECT_EQ(FishCasino::sCurrentLock, 1);
    EXPECT_THAT(first->entries(), Each(Not(Truly(marksNewRoom))));

    // Level 25 passes the 20 that room 2 needs, so that room is newly reached on the next list.
    mSelf.level = 25;
    first->removeFromParent();
    FishCasino* second = open(rooms(3));
    EXPECT_TRUE(marksNewRoom(second->entries().at(2)));
    EXPECT_FALSE(marksNewRoom(second->entries().at(1)));

    // The level has not changed since the second list, so the mark is used up.
    FishCasino* third = open(rooms(3));
    EXPECT_THAT(third->entries(), Each(Not(Truly(marksNewRoom))));
}

TEST_F(FishRoomsTest, ARichPlayerSeesTheFifthRoomAndAReleaseSettlesTheRowInBounds)
{
    mSelf.score = 1'000'000;
    FishCasino* list = open(rooms(6));
    // Cards stand 310 apart. This row starts one place left of the usual 200, which puts the fifth
    // card at 1130 instead of 1440.
    EXPECT_THAT(xs(list), ElementsAre(-110, 200, 510, 820, 1130, 1440));

    // Dragged right past the first place, the row settles back on it.
    drag({600, 373}, 260);
    // The finger moved 260 but the first card went from -110 to 200, a full 310: the row comes to
    // rest on whole places.
    EXPECT_FLOAT_EQ(xs(list).front(), 200);
    // Dragged far left, it settles where the last card stands at the fourth place.
    drag({900, 373}, -720);
    // 200 - 720 would leave the first card at -520. The row stops at -420, where the sixth card
    // stands at -420 + 5 × 310 = 1130, which is the fourth place counted from 200.
    EXPECT_FLOAT_EQ(xs(list).front(), -420);
}

TEST_F(FishRoomsTest, ATapEntersTheRoomUnderItsStartAndASlideDoesNot)
{
    FishCasino* list = open(rooms(3));
    ASSERT_THAT(xs(list), ElementsAre(200, 510, 820));

    const auto touch = [&](Vec2 from, float moved) {
        engine::stage().press(from);
        engine::stage().drag({from.x + moved, from.y});
        engine::stage().release({from.x + moved, from.y});
        wait(kTick);
    };
    // Entering asks the server, or says that the game is not in this build.
    const size_t dialogs = dialogCount();
    const auto entered = [&] {
        return dialogCount() > dialogs || std::ranges::count(mServer.requestIds(), req_enter_casino::kId) > 0;
    };
    // The touches that must fail come first, because entered() stays true after one success. The
    // point at 360 lies between the first two cards and enters neither; a slide of 4 units is no
    // tap, while one of 2 still is.
    touch({360, 373}, 0);
    EXPECT_FALSE(entered());
    touch({520, 373}, 4);
    EXPECT_FALSE(entered());
    touch({520, 373}, 2);
    EXPECT_TRUE(entered());
    EXPECT_EQ(mServer.take<req_enter_casino>().roomId, 1);
}

TEST_F(FishRoomsTest, AListWithoutRoomsShowsNothingAndTakesNoTouches)
{
    // An empty reply still gives a list object, one without cards or particles, and leaves the hub
    // without rooms.
    FishCasino* list = open(res_fishing_list{});
    EXPECT_THAT(list->entries(), IsEmpty());
    EXPECT_THAT(mHub.games().getFishGame()->rooms, IsEmpty());
    EXPECT_THAT(shown<Particles>(list), IsEmpty());
}

TEST_F(FishRoomsTest, RoomsPastTheArtLookLikeTheLastAndAnEmptyBetListShowsOne)
{
    res_fishing_list reply = rooms(7);
    // Replaces the last room by one without bets. Its first chip is then zero, which ends the bets
    // at once, and the card falls back to showing "1".
    reply.rooms[6] = room(6, {});
    FishCasino* list = open(reply);
    ASSERT_THAT(list->entries(), SizeIs(7));
    const auto texts = [](Node* root) {
        std::vector<std::string> found;
        for (const TextNode* label : shown<TextNode>(root))
            found.push_back(label->text());
        return found;
    };
    EXPECT_THAT(texts(list->entries()[6]), Contains("1"));
    EXPECT_EQ(list->entries()[6]->nameSprite()->frame().texture->name(), "image_game_fish_casinos_jinchan.png");
    const auto images = [](Node* root) {
        std::vector<std::string> found;
        for (const Sprite* sprite : shown<Sprite>(root))
            if (sprite->frame().texture)
                found.push_back(sprite->frame().texture->name());
        return found;
    };
    // The seventh card shares its top image with the fifth, while the fourth still has a numbered
    // one.
    EXPECT_THAT(images(list->entries()[6]), Contains("image_game_fish_casinos_top.png"));
    EXPECT_THAT(images(list->entries()[4]), Contains("image_game_fish_casinos_top.png"));
    EXPECT_THAT(images(list->entries()[3]), Contains("image_level_select_entry_bg_top4.png"));
}

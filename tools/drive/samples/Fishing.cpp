/*
 * Registers samples of the fishing game's win, lightning, bet-unlocking and help displays. Most
 * makers pass fixed numbers straight to a constructor; unlockList also builds a room and sets the
 * player's level in the shared hub, which stays changed for samples opened later.
 */
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Rooms.h"
#include "GameFish2/FishLightning.h"
#include "GameFish2/FishScore.h"
#include "GameFish2/FishUnlockBet.h"
#include "GameFish2/FishUnlockPop.h"
#include "GameFish2/FishWinBoss.h"
#include "GameFish2/FishWinRing.h"
#include "GameFish2/MenuFishHelp.h"
#include "Menu/DialogKit.h"
#include "samples/Samples.h"
#include "velk_engine2dx/Kit.h"

namespace {

Node* lightning()
{
    // The first point is the middle of the screen, and the other four are offsets from it, one
    // towards each corner.
    const Vec2 bomb = ccex::P::middle();
    return new FishLightning(
        {bomb, bomb + Vec2{-420, 180}, bomb + Vec2{380, 220}, bomb + Vec2{260, -250}, bomb + Vec2{-300, -200}}, 1.3f);
}

Node* unlockList()
{
    CFishRoom room;
    // Bets, levels and rewards are matched by index, so all three lists need seven entries.
    room.bets = {1, 2, 5, 10, 20, 50, 100};
    room.unlockLevels = {0, 0, 3, 6, 10, 15, 20};
    for (int64_t reward : {0, 0, 2000, 5000, 10000, 20000, 50000})
        room.unlockRewards.push_back({1, reward});
    // Level 8 falls between 6 and 10: the first four bets are reached, and the bet of 20 is the
    // next to unlock.
    DataMng::Get()->self->level = 8;
    return new FishUnlockPop(room);
}

const samples::Area kFishing{
    {"FishScore", [] { return centred(new FishScore(3600)); }},
    {"FishLightning", lightning},
    {"FishWinRing", [] { return centred(new FishWinRing(3, "Golden Whale", 19, 24000, {})); }},
    {"FishWinRing.named", [] { return centred(new FishWinRing(2, "Sawshark", 17, 8800, {})); }},
    {"FishWinRing.written", [] { return centred(new FishWinRing(2, "Swordfish", 14, 2000, {})); }},
    {"FishWinBoss", [] { return new FishWinBoss(186000); }},
    {"FishUnlockBet", [] { return new FishUnlockBet(6, 10, 20, 10000, {}, true); }},
    {"FishUnlockBet.iconOnly", [] { return new FishUnlockBet({}, true); }},
    {"FishUnlockPop", unlockList},
    {"MenuFishHelp", [] { return new MenuFishHelp; }},
};

} // namespace

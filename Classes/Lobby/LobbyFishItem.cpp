/*
 * Draws a fishing room's card in layers: plates at the back, then an animated fish, the bet and
 * score figures, the name, and optional ticket and new-room marks. The constructor runs the build
 * steps once and reads the room through a pointer that the card keeps. The room's index chooses
 * the art: a clamped copy of it, mRow, indexes the plate and scale tables, while the fish and the
 * name work from the raw index by their own rules.
 */
#include "Lobby/LobbyFishItem.h"

#include "Config/RemoteConfig.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Rooms.h"
#include "GameFish2/FishData.h"
#include "Part/SimpleAction.h"
#include "Part/VipAddition.h"
#include "Protocol/GameKind.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLobbyFishItem {
// This table, like the other kArtRows tables, has one entry per drawn row; adding a row means
// extending each of them.
const SpriteInfo spTops[LobbyFishItem::kArtRows] = {{"image_level_select_entry_bg_top1.png"},
                                                    {"image_level_select_entry_bg_top2.png"},
                                                    {"image_level_select_entry_bg_top3.png"},
                                                    {"image_level_select_entry_bg_top4.png"},
                                                    {"image_game_fish_casinos_top.png"}};
const SpriteInfo spBottoms[LobbyFishItem::kArtRows] = {{"image_level_select_entry_bg_bottom1.png", {0, 1}},
                                                       {"image_level_select_entry_bg_bottom2.png", {0, 1}},
                                                       {"image_level_select_entry_bg_bottom3.png", {0, 1}},
                                                       {"image_level_select_entry_bg_bottom4.png", {0, 1}},
                                                       {"image_game_fish_casinos_bottom.png", {0, 1}}};

/// The fish of each row, and of the same rows in the licensed edition.
constexpr int kFishKinds[LobbyFishItem::kArtRows] = {19, 20, 21, 22, 23};
// Used in place of kFishKinds while k_banhao is set; the entries pair up by row, so row 1 shows
// kind 15 instead of 20.
constexpr int kLicensedFishKinds[LobbyFishItem::kArtRows] = {14, 15, 16, 17, 18};
constexpr float kFishScales[LobbyFishItem::kArtRows] = {0.53f, 0.8f, 1.0f, 0.5f, 0.53f};
constexpr float kFishY = 70;
/// The part of the card's window that a fish may fill, above the room's name.
constexpr Size kFishRoom{220, 160};
/// Most fish swim to the right; these two face the way they look best in the window.
constexpr int kUprightKind = 23;
// This kind belongs to the ordinary table, as does the upright one, so in the licensed edition
// each fish gets the plain quarter turn.
constexpr int kUpsideDownKind = 20;
constexpr float kFishTurn = 90;

const LabelAtlasInfo lbBet{"image_num_num_12.png", '0', 10, {38, -88}};
const SpriteInfo spTake{"image_level_select_take0.png", {0, -102}};
const LabelAtlasInfo lbMinScore{"image_num_num_12.png", '0', 10, {38, -118}};
const SpriteInfo spNoTake{"image_level_select_take.png", {0, -102}};

/// By row; rows 5 to 9 repeat the first five.
const char* const kNames[] = {"image_game_fish_casinos_dalang.png", "image_game_fish_casinos_jinchan.png",
                              "image_game_fish_casinos_likui.png", "image_game_fish_casinos_dasheng.png",
                              "image_game_fish_casinos_nazha.png"};
constexpr int kNamedRows = 10;
constexpr Vec2 kNameAt{0, -4};

const SpriteInfo spTickets{"image_share_ticket_state.png", {112, 145}};
constexpr Vec2 kVipBonusAt{112, 128};
const SpriteInfo spNewRoom{"image_new_room.png", {0, -200}};
constexpr float kBob = 10;
constexpr float kBobSeconds = 0.2f;
constexpr float kBobRate = 1.5f;

// Depth decides what covers what, whatever the order of the build steps: a large fish passes over
// the plates but stays behind the figures and the name.
enum Depth : int { kPlates = 0, kFish = 1, kLabels = 2, kName = 3, kTickets = 4, kVipBonus = 6, kNewRoom = 10 };

/// A room whose bet list is empty still shows one.
constexpr int64_t kBetOfAnEmptyList = 1;
} // namespace SrcLobbyFishItem

using namespace SrcLobbyFishItem;

// The clamp keeps mRow within 0 to 4, so index 7 uses row 4 for its plates and scale and cannot
// read past the tables.
LobbyFishItem::LobbyFishItem(int index, const CFishRoom* room, bool newRoom)
    : LobbyCasinoItem(index, room, kGameFishing), mRoom(room), mRow(std::clamp(index, 0, kArtRows - 1))
{
    buildPlates();
    buildFish();
    buildLabels();
    buildTickets();
    if (newRoom)
        buildNewRoomMark();
}

void LobbyFishItem::buildPlates()
{
    addChild(LoadSprite(spTops[mRow]), kPlates);
    addChild(LoadSprite(spBottoms[mRow]), kPlates);
}

void LobbyFishItem::buildFish()
{
    const int* kinds = RemoteConfig::Get()->k_banhao ? kLicensedFishKinds : kFishKinds;
    const int kind = index() < kArtRows ? kinds[index()] : kinds[0];
    const auto& animations = FishData::GetShared()->getNormalAnis();
    // Fish data with too few animations leaves the card without a fish; the other parts are still
    // built.
    if (size_t(kind) >= animations.size())
        return;
    Sprite* fish = addChild(LoadSprite(animations[size_t(kind)]), kFish);
    fish->run(forever(animate(LoadAnimation(animations[size_t(kind)]))));
    fish->setPosition({0, kFishY});
    // The turn is 0 for kind 23, 180 degrees for kind 20 and 90 for the others. Only the quarter
    // turn swaps the width and height as seen on screen, which the size below allows for.
    const float turn = kind == kUprightKind ? 0 : kind == kUpsideDownKind ? 2 * kFishTurn : kFishTurn;
    fish->setRotation(turn);
    // A fish larger than the card's window is shrunk to fit it.
    const Size drawn = turn == kFishTurn ? Size{fish->size().height, fish->size().width} : fish->size();
    // The tighter side decides. A 200 by 400 sprite turned by 90 degrees covers 400 by 200, so the
    // fit is min(220/400, 160/200) = 0.55.
    const float fit = std::min(kFishRoom.width / drawn.width, kFishRoom.height / drawn.height);
    // The row's scale is an upper limit: with a fit of 0.55, row 1 drops from 0.8 to 0.55, while
    // row 0 keeps its 0.53.
    fish->setScale(std::min(kFishScales[mRow], fit));
}

void LobbyFishItem::buildLabels()
{
    // The panel first, so that the figures written on it stay in front.
    addChild(LoadSprite(mRoom->minScore != 0 ? spTake : spNoTake), kLabels);
    // front() on an empty vector is undefined, so the empty case has to be caught first.
    const int64_t bet = mRoom->bets.empty() ? kBetOfAnEmptyList : mRoom->bets.front();
    addChild(LoadLabel(lbBet, std::to_string(bet)), kLabels);
    // A minimum score of 0 means no minimum: the other panel was chosen above and no figure is
    // written.
    if (mRoom->minScore != 0)
        addChild(LoadLabel(lbMinScore, std::to_string(mRoom->minScore)), kLabels);
    // Indexes past 9 are held at 9 before the modulo: index 7 takes name 2, and index 12 takes
    // name 4, as 9 does.
    const int named = std::min(index(), kNamedRows - 1) % int(std::size(kNames));
    mName = addChild(LoadSprite(SpriteInfo{kNames[named], kNameAt}), kName);
}

void LobbyFishItem::buildTickets()
{
    if (!mRoom->awardsTickets)
        return;
    addChild(LoadSprite(spTickets), kTickets);
    const int vipLevel = DataMng::Get()->self->vipLevel;
    // A bonus of 0 percent gets no badge, though the ticket mark itself stays.
    if (const int percent = GetVipTicketAddition(vipLevel))
        addChild(new VipAddition(true, vipLevel, percent), kVipBonus)->setPosition(kVipBonusAt);
}

void LobbyFishItem::buildNewRoomMark()
{
    Sprite* mark = addChild(LoadSprite(spNewRoom), kNewRoom);
    mark->run(SimpleAction::JumpUpDown(kBob, kBobSeconds, kBobRate));
}

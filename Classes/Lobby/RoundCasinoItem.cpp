/*
 * Assembles a room card from art tables and a per-game style. The room's index, capped at the last
 * art row, becomes the row that picks plate, figure, button and name, while the numbers and the
 * tickets badge come from the room's record. All building happens in the constructor; afterwards
 * the list only takes the name sprite, to pulse it.
 */
#include "Lobby/RoundCasinoItem.h"

#include "Audio.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Rooms.h"
#include "Lobby/LobbyAni.h"
#include "Part/VipAddition.h"
#include "Part/WidgetKit.h"
#include "engine/Camera.h"

namespace SrcRoundCasinoItem {
// The tables read by row need kArtRows entries each, because mRow indexes them without a further
// check.
const SpriteInfo spTop[] = {{"image_level_select_entry_bg_top1.png"},
                            {"image_level_select_entry_bg_top2.png"},
                            {"image_level_select_entry_bg_top3.png"},
                            {"image_level_select_entry_bg_top4.png"}};
const char* const kButtons[] = {"image_level_select_entry_bg_bottom1.png", "image_level_select_entry_bg_bottom2.png",
                                "image_level_select_entry_bg_bottom3.png", "image_level_select_entry_bg_bottom4.png"};
const LabelAtlasInfo lbChip{"image_num_num_12.png", '0', 10, {38, -93}};
const SpriteInfo spTake{"image_level_select_take0.png", {0, -107}};
const LabelAtlasInfo lbMinScore{"image_num_num_12.png", '0', 10, {38, -123}};
const SpriteInfo spNoTake{"image_level_select_take.png", {0, -107}};
const SpriteInfo spNames[] = {{"image_level_select_xinshou.png", {0, -12}},
                              {"image_level_select_chuji.png", {0, -12}},
                              {"image_level_select_zhongji.png", {0, -12}},
                              {"image_level_select_gaoji.png", {0, -12}}};
const SpriteInfo spTickets{"image_share_ticket_state.png", {112, 145}};
const Vec2 kVipBonus{112, 128};

const Vec2 kPicture{0, 102};
constexpr float kPictureScale = 0.9f;
constexpr float kBoardDepth = -997;

/// Cars keep their own paint in the lower rows.
constexpr const char* kCarMakes[] = {"dazhong", "aodi", "baoma", "benchi"};
constexpr const char* kCarColours[] = {"blush", "blush", "green", "yellow"};
constexpr int kFirstRepaintedRow = 2;
constexpr const char* kPaintedMeshes[] = {"cheshen", "chemen1", "chemen2"};
} // namespace SrcRoundCasinoItem

namespace {

/// A room whose chips are all zero still shows one.
constexpr int64_t kChipOfAnEmptyList = 1;

} // namespace

// An index of 6 gives row 3, the last one. Nothing raises a negative index, so it must be 0 or
// more. The style is kept by reference and must outlive the card, and the room must not be null,
// as the labels read it at once.
RoundCasinoItem::RoundCasinoItem(const RoundCasinoItemStyle& style, int index, const CRoundRoom* room,
                                 std::function<void()> onPress)
    : LobbyCasinoItem(index, room, style.gameKind), mStyle(style), mRoom(room), mRow(std::min(index, kArtRows - 1))
{
    buildPlate();
    buildFigure();
    // The button goes in before the labels: by default both have z 3, and the order of adding then
    // puts the numbers over the button.
    buildButton(std::move(onPress));
    buildLabels();
    buildTickets();
}

void RoundCasinoItem::buildPlate()
{
    Sprite* plate = LoadSprite(SrcRoundCasinoItem::spTop[mRow]);
    if (!mStyle.plateOnBoard) {
        addChild(plate, mStyle.plateZ);
        return;
    }
    Node* board = addChild(new Billboard, mStyle.boardZ);
    // The list's background board has depth -998; the difference of one keeps the two boards from
    // sharing a depth.
    board->setDepth(SrcRoundCasinoItem::kBoardDepth);
    board->addChild(plate, mStyle.plateZ);
}

void RoundCasinoItem::buildFigure()
{
    using namespace SrcRoundCasinoItem;

    // Picture and model are independent: a row may have either, both or neither, and a null entry
    // means none.
    if (const char* picture = mStyle.pictures[size_t(mRow)]) {
        Sprite* sprite = addChild(LoadSprite(SpriteInfo{picture, kPicture}), mStyle.z.model);
        sprite->setScale(kPictureScale);
    }
    const char* model = mStyle.models[size_t(mRow)];
    if (!model)
        return;
    auto* figure = addChild(new LobbyAni(model), mStyle.z.model);
    // Only the third axis takes the depth factor: a modelScale of 30 with a factor of 0.5 gives
    // 30, 30, 15.
    figure->setScale3D({mStyle.modelScale, mStyle.modelScale, mStyle.modelScale * mStyle.modelDepthScale});
    figure->setPosition(mStyle.modelAt);
    // Row 2 gets the green paint and row 3 the yellow. The entries for rows 0 and 1 are not read,
    // but they keep both tables aligned with mRow.
    if (mStyle.repaintsCars && mRow >= kFirstRepaintedRow) {
        const std::string paint = std::string("tietu_") + kCarMakes[mRow] + "_" + kCarColours[mRow] + ".png";
        for (const char* mesh : kPaintedMeshes)
            figure->setMeshTexture(mesh, paint);
    }
}

void RoundCasinoItem::buildButton(std::function<void()> onPress)
{
    Menu* menu = addChild(CreateMenu(), mStyle.z.menu);
    ImageItem* button = menu->addChild(LoadButton(ButtonInfo3{SrcRoundCasinoItem::kButtons[mRow], 1, mStyle.buttonAt}));
    button->setCallback(withPressSound(std::move(onPress)));
}

void RoundCasinoItem::buildLabels()
{
    using namespace SrcRoundCasinoItem;

    // The panel goes first: the numbers stand on it.
    addChild(LoadSprite(mRoom->minScore != 0 ? spTake : spNoTake), mStyle.z.labels);
    // With the default rule a record's first zero ends its chips, so one that begins with zero
    // leaves the list empty, and front() must not be called on it.
    const int64_t chip = mRoom->chips.empty() ? kChipOfAnEmptyList : mRoom->chips.front();
    addChild(LoadLabel(lbChip, std::to_string(chip)), mStyle.z.labels);
    // The same test chose the panel above; the two must agree, or a number would stand on the
    // panel made for rooms without a minimum.
    if (mRoom->minScore != 0)
        addChild(LoadLabel(lbMinScore, std::to_string(mRoom->minScore)), mStyle.z.labels);
    mName = addChild(LoadSprite(spNames[mRow]), mStyle.z.name);
}

void RoundCasinoItem::buildTickets()
{
    if (!mRoom->awardsTickets)
        return;
    addChild(LoadSprite(SrcRoundCasinoItem::spTickets), mStyle.z.tickets);
    const int vipLevel = DataMng::Get()->self->vipLevel;
    // An addition of 0 percent shows no bonus, but the tickets badge stays.
    if (const int percent = GetVipTicketAddition(vipLevel))
        addChild(new VipAddition(true, vipLevel, percent), mStyle.z.vipBonus)
            ->setPosition(SrcRoundCasinoItem::kVipBonus);
}

#include "GameShark/GSBetButton.h"

#include "GameShark/SharkDataMng.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGSBetButton {
enum Style : int { kBird = 0, kBeast = 1, kSilver = 2, kGolden = 3 };

const AreaButton::Look kLook{
    .plain = {ButtonInfo3{"image_gs_bet_bt1.png", 2}, ButtonInfo3{"image_gs_bet_bt3.png", 2},
              ButtonInfo3{"image_gs_bet_bt2.png", 2}, ButtonInfo3{"image_gs_bet_bt4.png", 2}},
    .withBet = {ButtonInfo3{"image_gs_bet_bt_on1.png", 2}, ButtonInfo3{"image_gs_bet_bt_on3.png", 2},
                ButtonInfo3{"image_gs_bet_bt_on2.png", 2}, ButtonInfo3{"image_gs_bet_bt_on4.png", 2}},
    // The groups take the tiles of their members.
    .styleOfArea = {{kBird, kBird, kBird, kBird, kBeast, kBeast, kBeast, kBeast, kSilver, kGolden, kBird, kBeast}},
    // Each area shows its own picture in place of these, and stands at its own place.
    .logos = {SpriteInfo{"image_gs_bet_b0.png"}, SpriteInfo{"image_gs_bet_b1.png"}, SpriteInfo{"image_gs_bet_b2.png"},
              SpriteInfo{"image_gs_bet_b3.png"}},
    .columnX = {},
    .rowY = {},
    // The areas stand close: the bet goes above the tile, centred, and the pay on its corner.
    .betGround = {"image_gs_bet_num_bg.png", {0, 85}},
    .timesGround = {"image_gs_bet_times_bg.png", {42, -33}},
    .betAt = {0, 85},
    .timesAt = {42, -33},
    .timesDigits = LabelAtlasInfo{"image_num_num_16.png", '0', 10},
    .groundsOverTile = true,
    // Neighbours in a row stand this far apart.
    .betRoom = 122,
    .grey = {"image_gs_bet_grey.png", {5, -52}, {0.5f, 0}},
};
/// By area.
const SpriteInfo spPictures[Rules::kAreaCount] = {
    {"image_gs_bet_b0.png"}, {"image_gs_bet_b1.png"}, {"image_gs_bet_b2.png"},   {"image_gs_bet_b3.png"},
    {"image_gs_bet_s0.png"}, {"image_gs_bet_s1.png"}, {"image_gs_bet_s2.png"},   {"image_gs_bet_s3.png"},
    {"image_gs_bet_ss.png"}, {"image_gs_bet_gs.png"}, {"image_gs_bet_bird.png"}, {"image_gs_bet_beast.png"},
};
/// The birds from the left, the beasts from the right, and above them the sharks between the two groups.
constexpr Vec2 kPlaces[Rules::kAreaCount] = {
    {407, 85},  {529, 85}, {651, 85},  {773, 85},  {1261, 85}, {1139, 85},
    {1017, 85}, {895, 85}, {774, 272}, {896, 272}, {652, 272}, {1018, 272},
};
} // namespace SrcGSBetButton

using namespace SrcGSBetButton;

GSBetButton::GSBetButton(int area, std::function<void()> onBet)
    : AreaButton(kLook, *SharkDataMng::Get(), SharkDataMng::Get()->pays, area, std::move(onBet))
{
    ResetSprite(carLogo, spPictures[size_t(area)]);
    setPosition(kPlaces[size_t(area)]);
}

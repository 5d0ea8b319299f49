/*
 * Builds a seat's plate once, then refreshes it from whoever sits there. The nodes are made first,
 * and updateInfo and updateScore fill them; both look the player up by seat on each call, so the
 * plate keeps no player of its own. The seat is fixed at construction and also picks the plate's
 * place, so it must be 0 to 3.
 */
#include "GameFish2/FishUserInfo.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "GameFish2/FishGameDataMng.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFishUserInfo {
const std::array<Vec2, 4> infoPos{{{-321, -46}, {134, -46}, {-321, -4}, {134, -4}}};
const ButtonInfo3 btBg{"image_game_fish_player_info.png", 1, {0, 0}, Anchor::kBottomLeft};
const LabelSystemInfo lbName{17, kWhite, {90, 42}, Anchor::kLeft};
const LabelAtlasInfo lbScore{"image_num_num_19.png", '0', 10, {84, 4}, Anchor::kBottomLeft};
// The strip starts at '/', the character just before '0', so its 11 glyphs are '/' and the ten
// digits.
const LabelAtlasInfo lbVip{"image_num_num_5.png", '/', 11, {59, 42}, Anchor::kLeft};
const SpriteInfo spScoreIcon{"image_prop_1.png", {69, 14}, Anchor::kMiddle, {0, 0, -1, -0.5f}};
} // namespace SrcFishUserInfo

namespace {

enum Z { kZPlate = 0, kZAvatar = 1, kZName = 2, kZScore = 3, kZVip = 4 };

constexpr Vec2 kAvatarAt{29, 33};
constexpr float kAvatarScale = 0.5925926f;
constexpr Color kNameColour{239, 175, 53, 222};
constexpr float kScoreIconScale = 0.13333334f;
constexpr float kVipScale = 0.86f;
/// A two-digit VIP level pushes the name to the right.
constexpr float kNameXWide = 102;
constexpr int kWideVipLevel = 9;
/// Where the plate ends, so that a long name shrinks instead of running off it.
constexpr float kPlateRight = 188;

} // namespace

FishUserInfo::FishUserInfo(int seat) : seat(seat)
{
    setAnchor(Anchor::kBottomLeft);
    // The updates below write to the nodes made here, so this comes first.
    buildPlate();
    setPosition(SrcFishUserInfo::infoPos[size_t(seat)]);
    if (FishGameDataMng::Get()->getUser(seat).player)
        updateScore();
    updateInfo();
}

void FishUserInfo::buildPlate()
{
    Menu* menu = addChild(CreateMenu(), kZPlate);
    ImageItem* plate = menu->addChild(LoadButton(SrcFishUserInfo::btBg));
    plate->setCallback([this] { onTap(); });

    avatar = addChild(new AvatarIcon(0, 0, 0, 0), kZAvatar);
    avatar->setPosition(kAvatarAt);
    avatar->setScale(kAvatarScale);

    nameLabel = addChild(LoadLabel(SrcFishUserInfo::lbName, ""), kZName);
    nameLabel->setTextColor(kNameColour);
    nameLabel->setOutline(kNameColour, 1);

    Sprite* coin = addChild(LoadSprite(SrcFishUserInfo::spScoreIcon), kZScore);
    coin->setScale(kScoreIconScale);
    scoreNumber = addChild(new ActiveNumber(SrcFishUserInfo::lbScore, 0, 0), kZScore);

    vipLabel = addChild(LoadLabel(SrcFishUserInfo::lbVip), kZVip);
    vipLabel->setScale(kVipScale);
}

void FishUserInfo::updateInfo()
{
    const auto& player = FishGameDataMng::Get()->getUser(seat).player;
    if (!player)
        return;
    avatar->resetUser(player->uid, player->avatarId, player->customAvatarVersion, player->vipLevel);
    nameLabel->setText(player->getName());
    // The leading '/' draws the strip's first glyph before the number.
    vipLabel->setText(TextMng::Format("/%d", player->vipLevel));
    nameLabel->setX(player->vipLevel > kWideVipLevel ? kNameXWide : SrcFishUserInfo::lbName.position.x);
    // Reads the x set just above, so the order matters: VIP 9 leaves 188 - 90 = 98 for the name,
    // VIP 10 leaves 188 - 102 = 86.
    nameLabel->setShrinkWidth(kPlateRight - nameLabel->position().x);
}

void FishUserInfo::updateScore()
{
    if (const auto& player = FishGameDataMng::Get()->getUser(seat).player)
        scoreNumber->setNumber(player->getScoreShow(), true);
}

void FishUserInfo::onTap()
{
    Audio::getInstance()->play("sound_press_1.mp3");
    // Looked up at the tap, so the profile is that of the seat's present player; at an empty seat
    // the tap only makes its sound.
    if (const auto& player = FishGameDataMng::Get()->getUser(seat).player)
        Screens::openProfileOf(player->uid, false);
}

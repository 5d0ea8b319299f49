/*
 * Builds an achievement's row once and then fills it from the player's data. `updateData` works
 * out the level to show and the bar, and decides whether the stars show at once or wait for
 * `showStar`, which the list calls as the row comes into view. A held star only swaps the texts,
 * through `showTips`, and `resetTips` puts back those of `mLevel`.
 */
#include "Menu/AchieveListItem.h"

#include "Audio.h"
#include "Data/AchieveMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Global.h"
#include "Part/WidgetKit.h"

/// Offsets from the row's centre.
namespace SrcMenuAchieve {
const SpriteInfo achieveItembg{"image_menu_achieveItem_bg.png"};
const SpriteInfo starimage{"image_menu_star.png"};
constexpr std::array<Vec2, AchieveItem::kStars> kStarPlaces{{{-376, 2}, {-328, 2}, {-280, 2}}};
/// The descriptor's pure blue does not read on the dark row; this one does, and stays blue.
constexpr Color kBlueText{110, 180, 255};
const LabelSystemInfo achieveNameInfo{28, kBlueText, {-130, 14}};
const LabelSystemInfo achieveDescInfo{18, kWhite, {-130, -15}};
const SpriteInfo experienceBarBg{"image_menu_experienceBar_bg.png", {32, 2}, Anchor::kLeft};
const SpriteInfo experienceBar{"image_menu_experienceBar.png", {32, 2}, Anchor::kLeft};
const LabelSystemInfo rewardInfo{18, kWhite, {330, 0}};
const LabelSystemInfo expressLab{18, kWhite, {115, 0}};
constexpr float kTextWidth = 190;
constexpr float kRewardWidth = 150;
constexpr float kProgressOutline = 2;
constexpr float kStarLanding = 2.5f;
constexpr float kStarLandingSeconds = 0.6f;
} // namespace SrcMenuAchieve

using namespace SrcMenuAchieve;

namespace {

constexpr const char* kStarSound = "sound_bet_hitted.mp3";
constexpr std::string_view kTargetMark = "%d";

} // namespace

std::string describeTarget(const std::string& pattern, int target)
{
    // Replaced by hand and not through a format function, so that a stray "%" in the configured
    // text cannot be taken for a format. "Win %d games" with 10 gives "Win 10 games"; a pattern
    // without the mark comes back unchanged.
    std::string text = pattern;
    if (const size_t at = text.find(kTargetMark); at != std::string::npos)
        text.replace(at, kTargetMark.size(), std::to_string(target));
    return text;
}

AchieveListItem::AchieveListItem(uint32_t uid, int groupId, const AchieveItem& item)
    : mUid(uid), mGroupId(groupId), mItem(item)
{
    addChild(LoadSprite(achieveItembg));
    for (size_t star = 0; star < mStars.size(); ++star)
        mStars[star] = addChild(hidden(placed(LoadSprite(starimage), kStarPlaces[star])));
    buildTexts();
    buildProgress();
    updateData();
}

void AchieveListItem::buildTexts()
{
    mName = addChild(LoadLabel(achieveNameInfo, ""));
    mName->setShrinkWidth(kTextWidth);
    mDescription = addChild(LoadLabel(achieveDescInfo, ""));
    mDescription->setShrinkWidth(kTextWidth);
    // A reward's item names may be long: they take a second line, and only then grow smaller.
    mReward = addChild(LoadLabel(rewardInfo, ""));
    mReward->setWrapWidth(kRewardWidth);
    mReward->setAlignment(HAlign::Centre, VAlign::Centre);
}

void AchieveListItem::buildProgress()
{
    addChild(LoadSprite(experienceBarBg));
    mBar = addChild(LoadSprite(experienceBar));
    mProgress = addChild(LoadLabel(expressLab, ""));
    mProgress->setOutline(kBlack, kProgressOutline);
}

void AchieveListItem::updateData()
{
    AchieveMng& achievements = DataMng::Get()->achievements();
    const AchieveEle* element = achievements.getEle(mUid, mGroupId, mItem.id);
    // No record counts as no stars and no progress.
    const int stars = element ? element->stars : 0;
    const int64_t value = element ? element->value : 0;
    // The number of stars is also the index of the next level: 1 star gives level 1, the second.
    // With all 3 it stays at 2, the last.
    mLevel = std::min(stars, int(AchieveItem::kStars) - 1);

    const bool own = mUid == DataMng::Get()->self->uid;
    if (own && achievements.getAchieveNew(mGroupId, mItem.id)) {
        // All stars of the row wait, not just the newest: with 2 earned, both are hidden now and
        // both land later.
        setStar(0);
        mStarsWaiting = stars;
    } else {
        setStar(stars);
    }
    showTips(mLevel);

    // A target of 0 has no share to show: the bar stays empty.
    const int target = mItem.levels[size_t(mLevel)].value;
    // The division is done in double: between integers, 30 of 40 would give 0 instead of 0.75.
    cutBar(mBar, experienceBar, target > 0 ? float(double(value) / target) : 0);
    mProgress->setText(std::to_string(value) + "/" + std::to_string(target));
}

void AchieveListItem::showTips(int level)
{
    // A level out of range leaves the texts as they are.
    if (level < 0 || size_t(level) >= mItem.levels.size())
        return;
    const AchieveLevel& shown = mItem.levels[size_t(level)];
    mName->setText(shown.name);
    mDescription->setText(describeTarget(shown.desc, shown.value));
    mReward->setText(Global::GetDescript(shown.items, 1));
}

void AchieveListItem::resetTips()
{
    showTips(mLevel);
}

void AchieveListItem::setStar(int stars)
{
    for (size_t star = 0; star < mStars.size(); ++star)
        mStars[star]->setVisible(stars > int(star));
}

bool AchieveListItem::showStar()
{
    // The list asks again as the player scrolls; the count, cleared below, makes the stars land
    // only once.
    if (mStarsWaiting == 0)
        return false;
    for (size_t star = 0; star < mStars.size() && int(star) < mStarsWaiting; ++star) {
        mStars[star]->setVisible(true);
        mStars[star]->setScale(kStarLanding);
        mStars[star]->run(scaleTo(kStarLandingSeconds, 1));
    }
    mStarsWaiting = 0;
    if (mUid == DataMng::Get()->self->uid) {
        // With the mark gone, a row built later shows these stars at once.
        DataMng::Get()->achievements().removeNewAchieve(mGroupId, mItem.id);
        GameScene::notify(&GameLayerBase::onUpdateAvatarMark);
    }
    Audio::getInstance()->play(kStarSound);
    return true;
}

int AchieveListItem::beenTouched(Vec2 point) const
{
    for (size_t star = 0; star < mStars.size(); ++star) {
        const Size size = mStars[star]->size();
        // Star places count from the row's centre: in a row at (416, 410) the first star's centre
        // is (40, 412). Stars not yet earned are tested too, so their texts can be read in
        // advance.
        const Vec2 corner = position() + kStarPlaces[star] - Vec2{size.width / 2, size.height / 2};
        if (Rect(corner, size).contains(point))
            return int(star);
    }
    return -1;
}

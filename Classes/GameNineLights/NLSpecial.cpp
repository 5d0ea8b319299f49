/*
 * Builds the whole banner in the constructor and lets two timed effects play it. The title starts
 * at double size and partly clear, and springs down to its resting scale; the number waits hidden
 * and springs in after it. showsNumber decides both whether the number is built and where the
 * title stands.
 */
#include "GameNineLights/NLSpecial.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Rules/NLPlaying.h"
#include "velk_engine2dx/Kit.h"

namespace SrcNLSpecial {
/// By special kind.
const SpriteInfo spTitles[NLSpecial::kKindCount] = {
    {"image_nine_win_s0.png", {667, 408}},
    {"image_game_cars_win_s1.png", {667, 408}},
    {"image_game_cars_win_s5.png", {667, 408}},
    {"image_nine_win_s3.png", {667, 408}},
    {"image_nine_win_s4.png", {667, 408}},
    {"image_nine_win_s5.png", {667, 408}},
    {"image_game_cars_win_s4.png", {667, 408}},
    {"image_game_cars_win_s0.png", {667, 408}},
    {"image_game_forest_special_big_3.png", {667, 408}},
};
/// '/' draws a multiplication sign.
const LabelAtlasInfo lbTimes{"image_num_num_main.png", '/', 11, {667, 320}};
/// A title without a number sits in the middle.
constexpr float kLoneTitleY = 375;

constexpr float kStartScale = 2;
constexpr uint8_t kStartOpacity = 169;
constexpr float kPopSeconds = 0.5f;
constexpr float kTitleScale = 0.6f;
constexpr float kElasticPeriod = 0.3f;
// Longer than kPopSeconds, so the number comes 0.1 s after the title has settled.
constexpr float kTimesDelay = 0.6f;
constexpr float kTimesSeconds = 0.3f;
} // namespace SrcNLSpecial

using namespace SrcNLSpecial;

bool NLSpecial::showsNumber(int kind, int times)
{
    return times != 0 && kind != NLPlaying::kFourCells && kind != NLPlaying::kNineCells;
}

const char* NLSpecial::title(int kind)
{
    // Clamps, so kind 12 gives the last title's picture, while the constructor shows nothing for
    // it.
    return spTitles[size_t(std::clamp(kind, 0, kKindCount - 1))].image.c_str();
}

NLSpecial::NLSpecial(int kind, int times)
{
    // Played before the kind is checked, so a banner without a title still sounds.
    Audio::getInstance()->play("sound_effect_duang.mp3");
    if (kind < 0 || kind >= kKindCount)
        return;
    Sprite* picture = addChild(LoadSprite(spTitles[kind]));
    picture->setScale(kStartScale);
    picture->setOpacity(kStartOpacity);
    picture->run(
        spawn(fadeTo(kPopSeconds, 255), scaleTo(kPopSeconds, kTitleScale).eased(ease::elasticOut(kElasticPeriod))));
    if (!showsNumber(kind, times)) {
        picture->setY(kLoneTitleY);
        return;
    }
    // The train's value is a count, and 5 is drawn as a bare 5; for the other kinds the
    // multiplication sign stands before it.
    const char* format = kind == NLPlaying::kTrain ? "%d" : "/%d";
    StripLabel* number = addChild(LoadLabel(lbTimes, TextMng::Format(format, times)));
    number->setScale(kStartScale);
    number->setVisible(false);
    scheduleOnce("showTimes", kTimesDelay, [number] {
        number->setVisible(true);
        number->run(scaleTo(kTimesSeconds, 1).eased(ease::elasticOut(kElasticPeriod)));
    });
}

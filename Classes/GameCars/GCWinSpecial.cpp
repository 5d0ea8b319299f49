/*
 * Supplies a special's title and optional number to the shared full-screen show. The constructor
 * passes the title to the base and creates the number hidden, or leaves mNumber null when
 * numberText is empty. afterEcho later either starts the closing at once or reveals the number
 * first.
 */
#include "GameCars/GCWinSpecial.h"

#include "Part/WidgetKit.h"
#include "velk/Format.h"
#include "velk/Log.h"

namespace SrcGCWinSpecial {
constexpr Vec2 posCentre{667, 372};
const std::string spTitles[GCWinSpecial::kTypeCount] = {
    "image_game_cars_win_s0.png", "image_game_forest_special_big_3.png", "image_game_forest_special_big_4.png",
    "image_game_cars_win_s1.png", "image_game_cars_win_s2.png",          "image_game_cars_win_s3.png",
    "image_game_cars_win_s4.png", "image_game_cars_win_s5.png",
};
const SpecialWinShow::Look kLook{.title = posCentre, .halo = posCentre, .beams = {667, 375}, .closingScale = 0.4f};
const LabelAtlasInfo lbNumber{"image_num_num_main.png", '/', 11, {667, 242}};

/// The first type that has a number, and the two that show it as a count rather than a multiplier.
constexpr int kFirstNumberedType = 3;
constexpr int kLampCountType = 5;
constexpr int kTrainType = 6;

constexpr float kNumberScale = 3;
constexpr float kNumberDelay = 0.6f;
constexpr float kNumberSeconds = 0.5f;
constexpr float kNumberElasticPeriod = 0.3f;
} // namespace SrcGCWinSpecial

namespace {

bool isType(int type)
{
    return type >= 0 && type < GCWinSpecial::kTypeCount;
}

std::string titleOf(int type)
{
    // The check is needed because picture clamps its argument: without it, type 9 would show the
    // title of type 7.
    if (isType(type))
        return GCWinSpecial::picture(type);
    velk::Log::Error(velk::kErrorTag, "GCWinSpecial %d: no special of type %d", __LINE__, type);
    return {};
}

} // namespace

const std::string& GCWinSpecial::picture(int type)
{
    return SrcGCWinSpecial::spTitles[std::clamp(type, 0, kTypeCount - 1)];
}

std::string GCWinSpecial::numberText(int type, int value)
{
    using namespace SrcGCWinSpecial;
    if (type < kFirstNumberedType || !isType(type) || value == 0)
        return {};
    // The slash is the strip's first glyph and stands before a multiplier: type 3 with value 20
    // gives "/20", while type 6 with value 4 gives plain "4".
    return velk::format(type == kLampCountType || type == kTrainType ? "%d" : "/%d", value);
}

GCWinSpecial::GCWinSpecial(int type, int value, std::function<void()> onClosed)
    : SpecialWinShow(titleOf(type), SrcGCWinSpecial::kLook, std::move(onClosed))
{
    using namespace SrcGCWinSpecial;
    // The number starts at three times its size and hidden, ready for afterEcho to shrink it to 1.
    if (const std::string number = numberText(type, value); !number.empty())
        mNumber = addChild(hidden(scaled(LoadLabel(lbNumber, number), kNumberScale)), kAboveTitleZ);
}

void GCWinSpecial::afterEcho()
{
    using namespace SrcGCWinSpecial;
    if (!mNumber) {
        closeAfter(kEchoToClose);
        return;
    }
    scheduleOnce("ShowTimes", kNumberDelay, [this] {
        mNumber->setVisible(true);
        mNumber->run(scaleTo(kNumberSeconds, 1).eased(ease::elasticOut(kNumberElasticPeriod)));
        // The closing delay is counted from the moment the number appears, so numbered shows last
        // 0.6 s longer than the others.
        closeAfter(kEchoToClose);
    });
}

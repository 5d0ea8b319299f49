#include "GameCars/GCWinSpecial.h"

#include "Audio.h"
#include "Part/BigWinLazers.h"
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
const SpriteInfo spHalo{"image_game_bigwin_halo.png", posCentre};
const LabelAtlasInfo lbNumber{"image_num_num_main.png", '/', 11, {667, 242}};
constexpr Vec2 posLasers{667, 375};

/// The first type that has a number, and the two that show it as a count rather than a multiplier.
constexpr int kFirstNumberedType = 3;
constexpr int kLampCountType = 5;
constexpr int kTrainType = 6;

constexpr float kGrowSeconds = 0.4f;
constexpr float kLaserTurnPerSecond = 15;
constexpr float kNumberScale = 3;
constexpr float kTitleScale = 2.3f;
constexpr float kTitleOvershoot = 2.4f;
constexpr float kEchoScale = 3.1f;
constexpr float kShrunkScale = 0.4f;
} // namespace SrcGCWinSpecial

namespace {

enum ZOrder { kLasersZ, kHaloZ, kTitleZ, kTitleEchoZ, kNumberZ };

bool isType(int type)
{
    return type >= 0 && type < GCWinSpecial::kTypeCount;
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
    return velk::format(type == kLampCountType || type == kTrainType ? "%d" : "/%d", value);
}

GCWinSpecial::GCWinSpecial(int type, int value, std::function<void()> onClosed) : mOnClosed(std::move(onClosed))
{
    using namespace SrcGCWinSpecial;
    if (!isType(type)) {
        velk::Log::Error(velk::kErrorTag, "GCWinSpecial %d: no special of type %d", __LINE__, type);
        scheduleOnce("OnRemove", 0, [this] { _onClose(); });
        return;
    }

    mLaser1 = addChild(scaled(placed(new BigWinLazers, posLasers), 0), kLasersZ);
    mLaser2 = addChild(scaled(placed(new BigWinLazers, posLasers), 0), kLasersZ);
    mHalo = addChild(scaled(LoadSprite(spHalo), 0), kHaloZ);
    mTitle = addChild(hidden(LoadSprite(SpriteInfo{picture(type), posCentre})), kTitleZ);
    mTitleEcho = addChild(hidden(LoadSprite(SpriteInfo{picture(type), posCentre})), kTitleEchoZ);
    if (const std::string number = numberText(type, value); !number.empty())
        mNumber = addChild(hidden(scaled(LoadLabel(lbNumber, number), kNumberScale)), kNumberZ);
    _showLazer();
}

void GCWinSpecial::_showLazer()
{
    for (Node* light : {static_cast<Node*>(mLaser1), static_cast<Node*>(mLaser2)})
        light->run(scaleTo(SrcGCWinSpecial::kGrowSeconds, 1));
    mHalo->run(scaleTo(SrcGCWinSpecial::kGrowSeconds, 0.8f));
    scheduleOnce("ShowSpecial", 0.3f, [this] { _showSpecial(); });
}

void GCWinSpecial::_showSpecial()
{
    using namespace SrcGCWinSpecial;
    mLaser1->run(forever(rotateBy(1, kLaserTurnPerSecond)));
    mLaser2->run(forever(rotateBy(1, -kLaserTurnPerSecond)));

    mTitle->setVisible(true);
    mTitle->setScale(kTitleScale);
    mTitle->setOpacity(0);
    mTitle->run(sequence(spawn(fadeTo(0.2f, 255), scaleTo(0.2f, kTitleOvershoot)),
                         scaleTo(0.3f, 1).eased(ease::exponentialIn()),
                         call([] { Audio::getInstance()->play("sound_effect_duang.mp3"); })));
    scheduleOnce("ShowSpecialCopy", 0.5f, [this] { _showSpecialCopy(); });
}

void GCWinSpecial::_showSpecialCopy()
{
    mTitleEcho->setVisible(true);
    mTitleEcho->run(spawn(scaleTo(0.5f, SrcGCWinSpecial::kEchoScale), fadeTo(0.5f, 0)));

    if (!mNumber) {
        scheduleOnce("OnClose", 1.5f, [this] { _onClose(); });
        return;
    }
    scheduleOnce("ShowTimes", 0.6f, [this] {
        mNumber->setVisible(true);
        mNumber->run(scaleTo(0.5f, 1).eased(ease::elasticOut(0.3f)));
        scheduleOnce("OnClose", 1.5f, [this] { _onClose(); });
    });
}

void GCWinSpecial::_onClose()
{
    run(scaleTo(0.2f, SrcGCWinSpecial::kShrunkScale));
    scheduleOnce("OnRemove", 0.2f, [this] {
        if (mOnClosed)
            mOnClosed();
        removeFromParent();
    });
}

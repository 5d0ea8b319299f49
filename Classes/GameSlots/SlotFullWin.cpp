/*
 * Shows one strip of a title picture and plays the music that belongs to its kind. Both are picked
 * through the same clamp, so title and music agree even for a kind out of range. The owner ends
 * the show with doClose.
 */
#include "GameSlots/SlotFullWin.h"

#include "Audio.h"
#include "GameSlots/SHBoard.h"
#include "GameSlots/YZMBoard.h"
#include "Rules/SlotBoard.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotFullWin {
constexpr Vec2 posTitle{512, 400};
constexpr int kTitleStrips = Slot::kFullKindCount - 1;
/// By kind, from 1.
constexpr std::array<int, kTitleStrips> kMusicOfKind = {1, 2, 1, 1, 1, 2, 3, 3, 3, 3, 3};
} // namespace SrcSlotFullWin

using namespace SrcSlotFullWin;

int SlotFullWin::musicOf(int kind)
{
    // Kind 2 reads entry 1 and gives music 2; kind 0 counts as 1.
    return kMusicOfKind.at(size_t(std::clamp(kind, 1, kTitleStrips) - 1));
}

SlotFullWin::SlotFullWin(const SlotShowLook& look, int set, int kind, std::function<void()> onTap)
    : mOnTap(std::move(onTap))
{
    // The board passes only kinds that exist; any other shows the nearest.
    const int strip = std::clamp(kind, 1, kTitleStrips) - 1;
    // The strips lie one below another, equally high. With eleven of them, kind 3 is strip 2 and
    // starts 2/11 down the picture.
    const float height = 1.0f / kTitleStrips;
    const char* titles = look.fullWinTitles.at(size_t(std::clamp(set, 0, 1)));
    addChild(LoadSprite(SpriteInfo{titles, posTitle, Anchor::kMiddle, {0, -height * float(strip), -1, -height}}));
    Audio::getInstance()->playMusic(look.sounds.fullWin.at(size_t(musicOf(kind) - 1)));
    AddOneByOneTouch(this, true, [this](const Touch&) {
        if (mOnTap)
            mOnTap();
        return true;
    });
}

void SlotFullWin::doClose()
{
    // Starting other music afterwards is left to the caller.
    Audio::getInstance()->stopMusic();
    removeFromParent();
}

SHFullWin::SHFullWin(int kind, std::function<void()> onTap) : SlotFullWin(kSHShowLook, 0, kind, std::move(onTap)) {}

YZMFullWin::YZMFullWin(int set, int kind, std::function<void()> onTap)
    : SlotFullWin(kYZMShowLook, set, kind, std::move(onTap))
{}

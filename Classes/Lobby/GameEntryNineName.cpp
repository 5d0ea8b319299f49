/*
 * Shows one letter of the nine-lights name as half of an image and swaps the halves as it lands
 * from each hop, in a repeating cycle of 0.75 s. An index outside 0 to 3 is clamped to the nearest
 * letter.
 */
#include "Lobby/GameEntryNineName.h"

#include "velk_engine2dx/Kit.h"

namespace SrcGameEntryNineName {
constexpr const char* kImages[GameEntryNineName::kLetters] = {"image_entry_nine_1.png", "image_entry_nine_2.png",
                                                              "image_entry_nine_3.png", "image_entry_nine_4.png"};
constexpr Rect kTopHalf{0, 0, -1, -0.5f};
constexpr Rect kBottomHalf{0, -0.5f, -1, -0.5f};

constexpr float kHop = 25;
constexpr float kUp = 0.1f;
constexpr float kDown = 0.05f;
constexpr float kPause = 0.6f;
} // namespace SrcGameEntryNineName

using namespace SrcGameEntryNineName;

GameEntryNineName::GameEntryNineName(int index)
    : mLetter(addChild(
          LoadSprite(SpriteInfo{kImages[std::clamp(index, 0, kLetters - 1)], {}, Anchor::kMiddle, kBottomHalf}))),
      mIndex(std::clamp(index, 0, kLetters - 1))
{}

void GameEntryNineName::startAct()
{
    mLetter->stopAllActions();
    mLetter->run(
        forever(sequence(moveTo(kUp, {0, kHop}), moveTo(kDown, {0, 0}), call([this] { flip(); }), delay(kPause))));
}

void GameEntryNineName::stopAct()
{
    mLetter->stopAllActions();
    mLetter->setPosition({0, 0});
    // Clearing the flag first makes flip() end on the bottom half whichever half was showing, the
    // same as after construction.
    mBottomShown = false;
    flip();
}

void GameEntryNineName::flip()
{
    mBottomShown = !mBottomShown;
    ResetSprite(mLetter, SpriteInfo{kImages[mIndex], {}, Anchor::kMiddle, mBottomShown ? kBottomHalf : kTopHalf});
}

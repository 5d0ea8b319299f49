/*
 * Simulates a slot reel with a short column of sprites clipped to one strip's shape. startAct
 * hides the still picture and fills the column, update moves it down and recycles symbols from
 * bottom to top, and glideToRest hands the last stretch to move actions. mSymbols is kept lowest
 * first throughout, which the recycling and the landing positions both rely on.
 */
#include "Lobby/GameEntryShuihuSpin.h"

#include "shared/android/Random.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGameEntryShuihuSpin {
constexpr const char* kReel = "image_entry_shuihu_sh_da.png";
/// The reel's picture holds four strips from the top: three symbols, then the picture at rest.
constexpr int kSymbolStrips = 3;
constexpr int kRestStrip = 4;
constexpr float kStencilThreshold = 0.2f;

SpriteInfo strip(int number)
{
    // The rectangle is given in negative fractions of the picture: number 4 starts at -0.75, three
    // quarters of the way down, and is a quarter high.
    return {kReel, {}, Anchor::kMiddle, {0, -0.25f * float(number - 1), -1, -0.25f}};
}
} // namespace SrcGameEntryShuihuSpin

using namespace SrcGameEntryShuihuSpin;

GameEntryShuihuSpin::GameEntryShuihuSpin()
    : mRest(addChild(LoadSprite(strip(kRestStrip)))),
      mClip(addChild(new ClipNode(LoadSprite(strip(1)), kStencilThreshold)))
{}

void GameEntryShuihuSpin::startAct()
{
    mRest->setVisible(false);
    mCounter = int(Zorv::GetRandom()->next() % kSymbolStrips);
    mElapsed = 0;
    clearSymbols();
    // Places symbols at -49, 0 and 49. A counter starting at 1 gives strips 2, 3 and 1, and
    // carries on from 4 for the symbols added later.
    for (int i = -1; i <= 1; ++i)
        addSymbol(kPitch * float(i), mCounter++ % kSymbolStrips + 1);
    startUpdate();
}

void GameEntryShuihuSpin::stopAct()
{
    mRest->setVisible(true);
    stopUpdate();
    clearSymbols();
}

void GameEntryShuihuSpin::update(float seconds)
{
    if (mElapsed >= kSpinSeconds) {
        glideToRest();
        return;
    }
    // One symbol at most is recycled per frame, which keeps up because a step of 30 is less than
    // the pitch of 49. From -79, -19 and 19, the lowest goes, a new one enters at 19 + 49 = 68,
    // and the step leaves -49, -11 and 38.
    if (!mSymbols.empty() && mSymbols.front()->position().y < -kPitch) {
        mSymbols.front()->removeFromParent();
        mSymbols.pop_front();
        addSymbol(mSymbols.empty() ? kPitch : mSymbols.back()->position().y + kPitch, mCounter++ % kSymbolStrips + 1);
    }
    for (Sprite* symbol : mSymbols)
        symbol->setY(symbol->position().y - kStep);
    mElapsed += seconds;
}

void GameEntryShuihuSpin::glideToRest()
{
    // Without this, update would go on shifting the symbols while the move actions place them.
    stopUpdate();
    const float top = mSymbols.empty() ? 0 : mSymbols.back()->position().y;
    addSymbol(top + kPitch, int(Zorv::GetRandom()->next() % kSymbolStrips) + 1);
    // The lowest lands two pitches under the window, so the third from the bottom stops in it.
    const float seconds = std::abs(mSymbols.back()->position().y) / kGlideSpeed;
    // With four symbols the targets are -98, -49, 0 and 49. They share one duration, so they
    // arrive together.
    for (size_t i = 0; i < mSymbols.size(); ++i)
        mSymbols[i]->run(moveTo(seconds, {0, kPitch * float(i) - 2 * kPitch}));
}

// Appends at the back, so y must lie above the present top symbol to keep the order.
void GameEntryShuihuSpin::addSymbol(float y, int strip)
{
    Sprite* symbol = mClip->addChild(LoadSprite(SrcGameEntryShuihuSpin::strip(strip)));
    symbol->setY(y);
    mSymbols.push_back(symbol);
}

void GameEntryShuihuSpin::clearSymbols()
{
    for (Sprite* symbol : mSymbols)
        symbol->removeFromParent();
    mSymbols.clear();
}

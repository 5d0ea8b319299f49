/// The announcement of a special result that the wheels share: two fans of beams and a halo grow behind the special's
/// title, which drops in and leaves a fading echo; then the show shrinks away and tells its owner. A game's own
/// announcement adds to it what comes after the echo.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

namespace engine {
class Sprite;
}
class BigWinLazers;

class SpecialWinShow : public velk::MyLayer {
public:
    struct Look {
        engine::Vec2 title;
        engine::Vec2 halo;
        engine::Vec2 beams;
        /// Of the whole show as it goes.
        float closingScale = 0;
    };

    void _showLazer();
    void _showSpecial();
    void _showSpecialCopy();
    void _onClose();

protected:
    /// An empty title shows nothing, and the show closes at once. `onClosed` may be empty; it is called just before
    /// the show removes itself.
    SpecialWinShow(const std::string& title, const Look& look, std::function<void()> onClosed);

    /// After the echo. By default the show closes a while later.
    virtual void afterEcho() { closeAfter(kEchoToClose); }
    void closeAfter(float seconds);

    /// Over the title.
    static constexpr int kAboveTitleZ = 4;
    static constexpr float kEchoToClose = 1.5f;

private:
    Look mLook;
    std::function<void()> mOnClosed;
    BigWinLazers* mLazers1 = nullptr;
    BigWinLazers* mLazers2 = nullptr;
    engine::Sprite* mHalo = nullptr;
    engine::Sprite* mTitle = nullptr;
    engine::Sprite* mTitleCopy = nullptr;
};

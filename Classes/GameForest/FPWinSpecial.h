/// The full-screen announcement of a forest party special: beams and a halo behind the special's title, which drops
/// in and leaves a fading echo; lightning strikes for a double win. Nothing beneath can be touched while it shows.
/// It shrinks away after some 2.5 s and calls back.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

namespace engine {
class Sprite;
}
class BigWinLazers;
class FPLightning;

class FPWinSpecial : public velk::MyLayer {
public:
    /// Kinds 1 to 3: the beast in all colours, all beasts of the colour, double pay. Another is logged, and the show
    /// closes at once. `onClose` may be empty.
    FPWinSpecial(int kind, std::function<void()> onClose);

    static const std::string& titleOf(int kind);

    void _showLazer();
    void _showSpecial();
    void _showSpecialCopy();
    void _onClose();

private:
    void buildShow(int kind);
    void swallowTouches();

    std::function<void()> mOnClose;
    engine::Sprite* mHalo = nullptr;
    BigWinLazers* mLazers1 = nullptr;
    BigWinLazers* mLazers2 = nullptr;
    engine::Sprite* mTitle = nullptr;
    engine::Sprite* mTitleCopy = nullptr;
    FPLightning* mLightning = nullptr;
};

/// What the shows of a slot machine are drawn and sounded with: the big win, the full board and the bonus game.
#pragma once

#include "engine/Geometry.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class SlotBigWin;
class SlotBonus;
class SlotBonusDragon;
class SlotBonusFlag;
class SlotCards;
class SlotFullWin;

struct SlotBonusLook {
    const char* background;
    /// Followed by the ring picture's number and ".png".
    const char* ringPicturePrefix;
    /// The pay table's eight lamps, dark and lit, as strips of one picture each.
    const char* lampsDark;
    const char* lampsLit;
    /// Three strips: the left three, all four, the right three.
    const char* links;
    std::array<engine::Vec2, 24> ring;
    std::array<engine::Vec2, 4> cards;
    std::array<engine::Vec2, 3> linkLabels;
    engine::Vec2 lives, score, win, bet;
};

struct SlotCurtainLook {
    const char* flag;
    /// 0 stretches each flag to the canvas's height.
    float scale;
    engine::Vec2 leftRest;
    engine::Vec2 rightRest;
};

struct SlotShowSounds {
    const char* bigWin;
    const char* bigWinTail;
    /// By full-board music number, from 1.
    std::array<const char*, 3> fullWin;
    const char* bonusEnter;
    const char* bonusTime;
    const char* bonusGo;
    const char* bonusWin;
    const char* scoring;
    const char* bigScoring;
};

/// The machine's own class of each show.
struct SlotShowMakers {
    SlotBigWin* (*bigWin)(uint64_t bet, uint64_t win, std::function<void()> onTap);
    SlotFullWin* (*fullWin)(int set, int kind, std::function<void()> onTap);
    SlotBonusDragon* (*dragon)(std::function<void()> onEnd);
    SlotBonusFlag* (*flag)();
    SlotBonus* (*bonus)(int64_t score, std::function<void()> onEnd, std::shared_ptr<SlotCards> cards, int lives,
                        int totalBet);
};

struct SlotShowLook {
    /// Four strips: the top one at 50 bets and more, the bottom one below.
    const char* bigWinTitle;
    /// By board set: eleven strips, one for each full-board kind.
    std::array<const char*, 2> fullWinTitles;
    const char* bonusIntro;
    SlotCurtainLook curtain;
    SlotBonusLook bonus;
    SlotShowSounds sounds;
    SlotShowMakers make;
};

/// One bet area of a wheel's panel: the tile that takes the player's chip, with the player's bet and the area's pay
/// beside it, and the round's outcome shown on it. The game gives the pictures and the places.
#pragma once

#include "Rules/Wheel.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

#include <array>
#include <functional>

class BetBook;
class GlowNumber;

class AreaButton : public velk::MyNode {
public:
    /// What differs between the games that share the panel.
    struct Look {
        /// By row, and so by colour: the tile without and with a bet on it.
        std::array<velk::engine2d_helper::ButtonInfo3, Rules::kColorCount> plain;
        std::array<velk::engine2d_helper::ButtonInfo3, Rules::kColorCount> withBet;
        /// By area % 4.
        std::array<velk::engine2d_helper::SpriteInfo, Rules::kKindCount> logos;
        /// The tile's place on the panel by area % 4, and by area / 4.
        std::array<float, Rules::kKindCount> columnX;
        std::array<float, Rules::kColorCount> rowY;
        /// The grounds of the bet, whose lower half shows a win, and of the pay, and where their numbers stand: beside
        /// the tile unless the game's areas stand too close for that.
        velk::engine2d_helper::SpriteInfo betGround{"image_game_forest_bet_bet_bg.png", {29, -21}, {0, 0.5f}};
        velk::engine2d_helper::SpriteInfo timesGround{"image_game_forest_bet_times_bg.png", {27, 21}, {0, 0.5f}};
        engine::Vec2 betAt{94, -20};
        engine::Vec2 timesAt{94, 20};
        /// Over the tile and its numbers while another area has won.
        velk::engine2d_helper::SpriteInfo grey{"image_game_forest_bet_grey.png", {-51, -2}, {0, 0.5f}};
    };

    AreaButton(const Look& look, BetBook& book, const Rules::AreaPays& pays, int area, std::function<void()> onBet);

    /// The player's bet on the area.
    void updateBet();
    /// The area's pay; with `blink` the tile blinks and the pay pulses.
    void updateTimes(bool blink = true);
    void normalMode();
    void greyMode();
    /// Shows the outcome after the delay: the win, or the lost badge for 0.
    void winMode(long win, float delay);
    /// Widens the bet's ground to a long number.
    void _fixBetBG();

    int area;
    int row;
    engine::ImageItem* areaButton = nullptr;
    engine::Sprite* betBg = nullptr;
    GlowNumber* betNumber = nullptr;
    engine::Sprite* winSprite = nullptr;
    engine::Sprite* timesBg = nullptr;
    engine::StripLabel* timesLabel = nullptr;
    engine::Sprite* carLogo = nullptr;
    engine::Sprite* greyCover = nullptr;

private:
    void showTimes();
    void onTap();
    void showWinEffects(long win);
    void setSkin(bool withBet);
    bool isNumberWide() const;
    velk::engine2d_helper::SpriteInfo betGround(engine::Rect half) const;

    const Look& mLook;
    BetBook& mBook;
    const Rules::AreaPays& mPays;
    std::function<void()> mOnBet;
};

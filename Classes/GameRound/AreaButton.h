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
#include <optional>

class ActiveNumber;
class BetBook;
class GlowNumber;

class AreaButton : public velk::MyNode {
public:
    /// A game of colours has a tile for each; one whose areas are alike in other ways may have another.
    static constexpr int kMostStyles = 4;

    /// What differs between the games that share the panel.
    struct Look {
        /// By style: the tile without and with a bet on it.
        std::array<velk::engine2d_helper::ButtonInfo3, kMostStyles> plain;
        std::array<velk::engine2d_helper::ButtonInfo3, kMostStyles> withBet;
        /// An area's style; without, its row, and so its colour.
        std::optional<std::array<int, Rules::kAreaCount>> styleOfArea;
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
        /// The pay in these digits alone, without the multiplication sign, as a number that pulses when it changes.
        std::optional<velk::engine2d_helper::LabelAtlasInfo> timesDigits;
        /// The grounds lie on the tile, drawn after it, where the game's areas stand close.
        bool groundsOverTile = false;
        /// Where the areas stand close in a row: how far apart their middles are. A bet's ground then keeps to its
        /// area's share of the row, the number shrinking to fit, and the rings of a win stop short of the neighbours'
        /// numbers. 0 lets a ground widen as far as its number needs.
        float betRoom = 0;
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
    /// Of the tile.
    int style;
    engine::ImageItem* areaButton = nullptr;
    engine::Sprite* betBg = nullptr;
    GlowNumber* betNumber = nullptr;
    engine::Sprite* winSprite = nullptr;
    engine::Sprite* timesBg = nullptr;
    engine::StripLabel* timesLabel = nullptr;
    /// With `Look::timesDigits`: the number whose label `timesLabel` is.
    ActiveNumber* timesNumber = nullptr;
    engine::Sprite* carLogo = nullptr;
    engine::Sprite* greyCover = nullptr;

private:
    void buildTimes();
    void showTimes();
    void onTap();
    void showWinEffects(long win);
    void setSkin(bool withBet);
    bool isNumberWide() const;
    /// The bet number's width as it settles, shrunk to its room.
    float numberWidth() const;
    /// As wide as a win's rings may grow; 0 for no limit.
    float widestRings() const;
    velk::engine2d_helper::SpriteInfo betGround(engine::Rect half) const;

    const Look& mLook;
    BetBook& mBook;
    const Rules::AreaPays& mPays;
    std::function<void()> mOnBet;
};

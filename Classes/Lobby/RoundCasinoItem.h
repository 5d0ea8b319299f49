/// The room card of the five round games: the room's plate and figure, its first chip, its minimum score and its
/// name. The games' own cards are this one with a table.
#pragma once

#include "Lobby/LobbyCasinoItem.h"
#include "engine/Geometry.h"

#include <array>
#include <functional>

struct CRoundRoom;

namespace engine {
class Sprite;
}

/// Where one game's cards differ.
struct RoundCasinoItemStyle {
    struct Depths {
        int model = 2;
        int menu = 3;
        int labels = 3;
        int name = 5;
        /// The badge stands on the card's corner, over the room button's frame, which would cut it.
        int tickets = 4;
        int vipBonus = 6;
    };

    int gameKind = 0;
    /// By row; a card without figures has none.
    std::array<const char*, 4> models{};
    float modelScale = 30;
    engine::Vec2 modelAt{0, -50};
    /// Flattens the figure toward the card.
    float modelDepthScale = 1;
    /// The car game paints the cars of the upper rows in other colours.
    bool repaintsCars = false;
    /// The top plate stands on a board that faces the camera, at this z and depth; otherwise it is a plain sprite.
    bool plateOnBoard = true;
    int boardZ = 0;
    int plateZ = 0;
    engine::Vec2 buttonAt{0, 1};
    /// By row: a picture over the plate, for a card without figures.
    std::array<const char*, 4> pictures{};
    Depths z;
};

class RoundCasinoItem : public LobbyCasinoItem {
public:
    /// Rooms past the art's rows look like the last row.
    static constexpr int kArtRows = 4;

    /// `onPress` runs after the click.
    RoundCasinoItem(const RoundCasinoItemStyle& style, int index, const CRoundRoom* room,
                    std::function<void()> onPress);

    /// The name that the list pulses.
    engine::Sprite* nameSprite() const { return mName; }

private:
    void buildPlate();
    void buildFigure();
    void buildButton(std::function<void()> onPress);
    void buildLabels();
    void buildTickets();

    const RoundCasinoItemStyle& mStyle;
    const CRoundRoom* mRoom;
    int mRow;
    engine::Sprite* mName = nullptr;
};

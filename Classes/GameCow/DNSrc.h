/// The pictures and places of the cow game's table, which its main layer, areas and hands share.
#pragma once

#include "velk_engine2dx/Descriptors.h"

#include <array>

namespace DNSrc {

using velk::engine2d_helper::ButtonInfo3;
using velk::engine2d_helper::LabelAtlasInfo;
using velk::engine2d_helper::SpriteInfo;
namespace Anchor = velk::engine2d_helper::Anchor;

/// The areas count from the right.
inline constexpr std::array<engine::Vec2, 4> bet_pos{{{1176, 405}, {947, 405}, {716, 405}, {488, 405}}};
/// The upper half of an area's picture is its button, the lower half its light.
inline constexpr engine::Rect kUpperHalf{0, 0, -1, -0.5f};
inline constexpr engine::Rect kLowerHalf{0, -0.5f, -1, -0.5f};
inline const std::array<ButtonInfo3, 4> bet_bg_bt{{
    {"dn_bet_bg0.png", 1, {}, Anchor::kMiddle, false, kUpperHalf},
    {"dn_bet_bg1.png", 1, {}, Anchor::kMiddle, false, kUpperHalf},
    {"dn_bet_bg2.png", 1, {}, Anchor::kMiddle, false, kUpperHalf},
    {"dn_bet_bg3.png", 1, {}, Anchor::kMiddle, false, kUpperHalf},
}};
inline const std::array<SpriteInfo, 4> bet_bg{{
    {"dn_bet_bg0.png", {}, Anchor::kMiddle, kLowerHalf},
    {"dn_bet_bg1.png", {}, Anchor::kMiddle, kLowerHalf},
    {"dn_bet_bg2.png", {}, Anchor::kMiddle, kLowerHalf},
    {"dn_bet_bg3.png", {}, Anchor::kMiddle, kLowerHalf},
}};
/// "+,-./" and the digits, in the order of their codes; "/" is the multiplication sign.
inline const LabelAtlasInfo num{"dn_num.png", '+', 15};
inline const SpriteInfo no_bet{"dn_no_bet.png", {}, Anchor::kBottom};

inline constexpr std::array<engine::Vec2, 4> cards_pos{{{1176, 248}, {947, 248}, {716, 248}, {488, 248}}};
inline constexpr engine::Vec2 banker_cards_pos{908, 693};
inline const SpriteInfo card_back{"dn_card_back.png"};
/// A sheet of 13 ranks across and 4 suits down.
inline const SpriteInfo card{"dn_cards.png", {}, Anchor::kMiddle, {0, 0, -1.0f / 13, -0.25f}};
inline const SpriteInfo type_res{"dn_r00.png", {0, -25}};
inline const SpriteInfo black_type{"dn_black_type.png", {0, -25}};

/// Where the banker sits, and the chips go to and come from him.
inline constexpr engine::Vec2 kBankerPoint{710, 630};

} // namespace DNSrc

/// Descriptors that several screens share.
#pragma once

#include "velk_engine2dx/Descriptors.h"

namespace MySrc {

inline const velk::engine2d_helper::SpriteInfo SrcLobbyBG{"image_lobby_bg_*p.jpg",
                                                          velk::engine2d_helper::BasePoint::kMiddle};

} // namespace MySrc

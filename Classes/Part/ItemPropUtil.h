/// The icon of an item. An id without a definition shows the default item's.
#pragma once

#include "engine/Menu.h"
#include "engine/Sprite.h"

class ItemPropUtil {
public:
    static engine::Sprite* GetItemSprite(int itemId, float scale);
    /// It has no callback yet.
    static engine::ImageItem* GetItemButton(int itemId, float scale);
};

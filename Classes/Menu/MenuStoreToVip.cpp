/*
 * Stacks a frame, a glow and a button on one centre; a press opens the VIP dialog and then takes
 * away the node it was given.
 */
#include "Menu/MenuStoreToVip.h"

#include "Audio.h"
#include "Menu/DialogKit.h"
#include "Part/StoreBtnBG.h"
#include "Part/WidgetKit.h"
#include "Screens.h"

namespace SrcMenuStore {
constexpr Vec2 posToVip{415, 207};
const SpriteInfo spToVipBG{"image_prop_item_bg.png", posToVip, Anchor::kMiddle, kUpperHalf};
constexpr float toVipBGScale = 0.78f;
const ButtonInfo3 btToVip{"image_menu_store_to_vip.png", 2, posToVip};
} // namespace SrcMenuStore

MenuStoreToVip::MenuStoreToVip(int vipShopFlag, engine::Node* toClose)
{
    using namespace SrcMenuStore;
    addChild(scaled(centred(LoadSprite(spToVipBG)), toVipBGScale), 1);
    auto* glow = addChild(placed(new StoreBtnBG, ccex::P::middle(posToVip)), 1);
    glow->startAct();

    // The node to close may be this button's own dialog, so it is held weakly.
    engine::WeakRef<engine::Node> closing(toClose);
    Menu* menu = addChild(CreateMenu(), 1);
    menu->addChild(centred(LoadButton(btToVip)))->setCallback(withPressSound([vipShopFlag, closing] {
        // The dialog opens first because removing the node may destroy this button, and this
        // callback with it, as when the store passes itself.
        Screens::openVip(false, vipShopFlag);
        if (engine::Node* node = closing.get())
            node->removeFromParent();
    }));
}

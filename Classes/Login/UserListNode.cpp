/*
 * Builds a row as one wide button with a portrait and a delete button drawn over it. A tap selects
 * the account and then reports through `onDone`; the delete button only passes the index on, and
 * removes nothing itself.
 */
#include "Login/UserListNode.h"

#include "Data/DataMng.h"
#include "Data/LocalAccountsMng.h"
#include "Login/LoginButton.h"
#include "Login/OurCurrentUser.h"
#include "velk_engine2dx/Kit.h"

namespace SrcUserListNode {
const ButtonInfo3 btRow{"image_login_btn_login_bg.png", 2, {0, 0}};
const SpriteInfo spPortrait{"image_login_head_portait.png", {-146, 0}};
const ButtonInfo3 btDelete{"image_login_btn_close.png", 2, {146, 0}};
const SpriteInfo spSeparator{"image_login_bar.png", {0, -35}};
} // namespace SrcUserListNode

namespace {

enum ZOrder { kRowZ = 0, kDeleteZ = 1, kPortraitZ = 1 };

} // namespace

UserListNode::UserListNode(const std::string& accountText, AccType type, int index, std::function<void(bool)> onDone,
                           bool lastRow, std::function<void(int)> onDelete)
    : mIndex(index)
{
    using namespace SrcUserListNode;

    // The selection is made before `onDone` runs. The index is fixed when the row is built, so
    // rows must be rebuilt once the accounts change their order.
    const auto onTap = [index, onDone = std::move(onDone)] {
        onDone(DataMng::Get()->getAccountsMng().selectAccount(index));
    };
    mButton = addChild(new LoginButton(btRow, OurCurrentUser::shownName(accountText, type), onTap), kRowZ);

    auto* menu = addChild(CreateMenu(), kDeleteZ);
    menu->addChild(LoadButton(btDelete))->setCallback([index, onDelete = std::move(onDelete)] { onDelete(index); });

    OurCurrentUser::tintPortrait(addChild(LoadSprite(spPortrait), kPortraitZ), type);
    if (!lastRow)
        addChild(LoadSprite(spSeparator));
}

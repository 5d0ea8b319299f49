#include "Login/UserListNode.h"

#include "Audio.h"
#include "Data/DataMng.h"
#include "Login/OurCurrentUser.h"
#include "Part/TextButton.h"
#include "velk_engine2dx/Kit.h"

namespace SrcUserListNode {
const ButtonInfo3 btRow{"image_login_btn_login_bg.png", 2, {0, 0}};
const SpriteInfo spPortrait{"image_login_head_portait.png", {-146, 0}};
const ButtonInfo3 btDelete{"image_login_btn_close.png", 2, {146, 0}};
const SpriteInfo spSeparator{"image_login_bar.png", {0, -35}};
constexpr int kFontSize = 32;
constexpr Color kOutline{210, 210, 210, 255};
constexpr float kOutlineWidth = 2;
} // namespace SrcUserListNode

namespace {

enum ZOrder { kRowZ = 0, kDeleteZ = 1, kPortraitZ = 1 };

} // namespace

UserListNode::UserListNode(const std::string& accountText, AccType type, int index, std::function<void(bool)> onDone,
                           bool lastRow, std::function<void(int)> onDelete)
    : mIndex(index)
{
    using namespace SrcUserListNode;

    const auto onTap = [index, onDone = std::move(onDone)] {
        Audio::getInstance()->play("sound_press_1.mp3");
        onDone(DataMng::Get()->getAccountsMng().selectAccount(index));
    };
    mButton = addChild(new TextButton(btRow, OurCurrentUser::shownName(accountText, type), kFontSize, onTap), kRowZ);
    mButton->label()->setOutline(kOutline, kOutlineWidth);

    auto* menu = addChild(CreateMenu(), kDeleteZ);
    menu->addChild(LoadButton(btDelete))->setCallback([index, onDelete = std::move(onDelete)] { onDelete(index); });

    OurCurrentUser::tintPortrait(addChild(LoadSprite(spPortrait), kPortraitZ), type);
    if (!lastRow)
        addChild(LoadSprite(spSeparator));
}

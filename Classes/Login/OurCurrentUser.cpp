#include "Login/OurCurrentUser.h"

#include "Config/TextMng.h"
#include "Login/LoginButton.h"
#include "Login/LoginUserList.h"
#include "velk_engine2dx/Kit.h"

namespace SrcOurCurrentUser {
const ButtonInfo3 btArrow{"image_login_arrow.png", 2, {146, 0}};
const SpriteInfo spPortrait{"image_login_head_portait.png", {-146, 0}};
const SpriteInfo spBackground{"image_login_account_bg.png", {0, 0}};
const LabelSystemInfo lbName{32, kWhite, {0, 0}};
constexpr Color kOwnAccountTint{255, 0, 0, 255};
constexpr float kArrowOpen = 180;
constexpr float kArrowClosed = 0;
} // namespace SrcOurCurrentUser

namespace {

enum ZOrder { kBackgroundZ = 0, kPortraitZ = 1, kNameZ = 1, kArrowZ = 2 };

} // namespace

std::string OurCurrentUser::shownName(const std::string& accountText, AccType type)
{
    return type == AccType::Own ? accountText : TextMng::get("Tourist");
}

void OurCurrentUser::tintPortrait(engine::Node* portrait, AccType type)
{
    if (type == AccType::Own)
        portrait->setColor(SrcOurCurrentUser::kOwnAccountTint);
}

OurCurrentUser::OurCurrentUser(const std::string& accountText, AccType type, OurLoginCallback callback)
    : mCallback(std::move(callback))
{
    using namespace SrcOurCurrentUser;

    addChild(LoadSprite(spBackground), kBackgroundZ);
    tintPortrait(addChild(LoadSprite(spPortrait), kPortraitZ), type);
    LoginButton::outline(addChild(LoadLabel(lbName, shownName(accountText, type)), kNameZ));

    auto* menu = addChild(CreateMenu(), kArrowZ);
    mArrow = menu->addChild(LoadButton(btArrow));
    mArrow->setCallback([this] {
        LoginButton::playPress();
        openList();
    });
}

void OurCurrentUser::openList()
{
    using namespace SrcOurCurrentUser;

    const auto onClose = [this](bool changed) {
        if (changed)
            mCallback(kActAccountsChanged);
        else
            mArrow->setRotation(kArrowClosed);
    };
    parent()->addChild(new LoginUserList(onClose, [this] { mCallback(kActShowLogin); }), zOrder());
    mArrow->setRotation(kArrowOpen);
}

/*
 * Keeps a picture inside a frame button in step with a player's avatar id. resetUser discards all
 * children and builds them again, while update changes the picture alone; both end in loadIcon.
 * That shows a stock picture at once, or polls AvatarMng every half second until a custom one is
 * there. The child pointers hold good only until the next resetUser.
 */
#include "Part/AvatarIcon.h"

#include "Config/TextMng.h"
#include "Data/AvatarMng.h"
#include "Data/PlayerCache.h"
#include "Part/WidgetKit.h"
#include "velk/Log.h"

namespace Src {
const ButtonInfo3 btnFrameDefault{"image_menu_avatar_0.png", 2};
const ButtonInfo3 btnFrame{"image_menu_avatar_%d.png", 2};
const SpriteInfo iconDefault{"image_menu_avatar_icon14.png", {0, -6}};
constexpr const char* icon = "image_menu_avatar_icon%d.png";
const SpriteInfo lockLbBgInfo{"image_menu_avatar_lock_bg.png", {0, -32}};
const LabelSystemInfo lockTitleInfo{17, kWhite, {0, -32}};
constexpr Vec2 posMark{50, 48};
} // namespace Src

namespace {

constexpr int kLastFrame = 10;
constexpr int kDefaultAvatar = 14;
constexpr float kCustomScale = 0.8367347f;
constexpr const char* kPollTimer = "load";
constexpr float kPollInterval = 0.5f;

/// The ids below this belong to the system's own senders, which have two pictures more than players do.
constexpr uint32_t kFirstPlayerId = 10;
constexpr int kPlayerAvatarCount = 16;
constexpr int kSystemAvatarCount = 18;

// An id beyond the sender's range falls back: 17 stays 17 for sender 5, but becomes 0 for player
// 500.
int stockAvatar(uint32_t playerId, int avatarId)
{
    if (playerId < kFirstPlayerId)
        return avatarId < kSystemAvatarCount ? avatarId : PlayerCache::kSystemAvatarId;
    return avatarId < kPlayerAvatarCount ? avatarId : 0;
}

} // namespace

AvatarIcon::AvatarIcon(uint32_t playerId, int avatarId, int pictureVersion, int frame, std::function<void()> onTouch,
                       const std::string& lockText)
{
    resetUser(playerId, avatarId, pictureVersion, frame, std::move(onTouch), lockText);
}

void AvatarIcon::resetUser(uint32_t playerId, int avatarId, int pictureVersion, int frame,
                           std::function<void()> onTouch, const std::string& lockText)
{
    stopAllActions();
    removeAllChildren();
    // The mark went with the other children, so a pointer kept here would make setMark use a
    // removed node.
    mMark = nullptr;

    mPicture = addChild(LoadSprite(Src::iconDefault));
    // onTouch is copied, not moved, because the next line still has to test it.
    mFrameButton = addButton(this, Src::btnFrameDefault, onTouch);
    mFrameButton->setEnabled(bool(onTouch));
    // The new button wears the default frame. Without this reset, setFrame would return early when
    // the new frame equals the old one, and the default would stay.
    mFrame = 0;
    setFrame(frame);

    // The id must be in place before update, which uses it to choose the stock range and the file
    // name.
    mPlayerId = playerId;
    update(avatarId, pictureVersion);

    if (!lockText.empty()) {
        const float width = addChild(LoadSprite(Src::lockLbBgInfo))->size().width;
        addChild(LoadLabel(Src::lockTitleInfo, lockText))->setShrinkWidth(width);
    }
}

void AvatarIcon::update(int avatarId, int pictureVersion)
{
    mAvatarId = avatarId;
    mPictureVersion = pictureVersion;
    loadIcon();
}

void AvatarIcon::setFrame(int frame)
{
    if (frame < 0 || frame > kLastFrame)
        frame = 0;
    if (frame == mFrame)
        return;

    mFrame = frame;
    // Works on a copy, so that the shared descriptor keeps its %d for the next frame number.
    ButtonInfo3 info = Src::btnFrame;
    info.image = TextMng::Format(info.image.c_str(), frame);
    ResetButton(mFrameButton, info);
}

void AvatarIcon::loadIcon()
{
    // A poll still running for a custom picture would otherwise lay it over a stock one chosen
    // since.
    cancelTimer(kPollTimer);
    if (mAvatarId != CPlayerSimpleInfo::kCustomAvatar) {
        // The fallback is written back, so that avatarId() tells which picture was really chosen.
        mAvatarId = stockAvatar(mPlayerId, mAvatarId);
        setNormalAvatar(mAvatarId);
    } else if (!showIfDownloaded()) {
        textures::remove(AvatarMng::fileName(mPlayerId));
        schedule(kPollTimer, kPollInterval, [this] { showIfDownloaded(); });
    }
}

bool AvatarIcon::showIfDownloaded()
{
    // Called once directly and then on each tick of the poll, which goes on until the picture is
    // there.
    if (!AvatarMng::Get()->loadIcon(mPlayerId, mPictureVersion))
        return false;
    cancelTimer(kPollTimer);
    setCustomAvatar();
    return true;
}

void AvatarIcon::setCustomAvatar()
{
    // A newer picture has the same name as the one in the cache.
    const std::string name = AvatarMng::fileName(mPlayerId);
    textures::remove(name);
    // If the file does not load, stock picture 14 stands in, while mAvatarId still says custom.
    if (!showFile(name, kCustomScale))
        setNormalAvatar(kDefaultAvatar);
}

void AvatarIcon::setNormalAvatar(int number)
{
    showFile(TextMng::Format(Src::icon, number), 1);
}

bool AvatarIcon::showFile(const std::string& name, float scale)
{
    const TexturePtr texture = textures::load(name);
    // On a failed load the picture already shown stays, and the caller decides on a substitute.
    if (!texture) {
        velk::Log::Verbose(velk::kTraceTag, "%s %s", "***************************", name.c_str());
        return false;
    }
    scaled(mPicture, scale)->setFrame(Frame::of(texture));
    return true;
}

void AvatarIcon::setImage(TexturePtr texture, float scale)
{
    stopAllActions();
    velk::Log::Verbose(velk::kTraceTag, "%s %p", "setImage", static_cast<void*>(texture.get()));
    scaled(mPicture, scale)->setFrame(Frame::of(std::move(texture)));
}

void AvatarIcon::setGray()
{
    SetGrayEffect(mFrameButton->normalImage());
    SetGrayEffect(mFrameButton->selectedImage());
    SetGrayEffect(mPicture);
}

void AvatarIcon::setMark(bool shown)
{
    // The mark is built when first shown and only switched after that; hiding one that was never
    // shown builds nothing.
    if (mMark)
        mMark->setVisible(shown);
    else if (shown)
        mMark = addChild(makeRedMark(Src::posMark));
}

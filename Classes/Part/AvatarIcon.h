/// A player's picture in its frame, wherever a player is shown.
#pragma once

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

/// Built around its origin. The avatar id names a stock picture, or is `CPlayerSimpleInfo::kCustomAvatar`.
class AvatarIcon : public velk::MyNode {
public:
    /// Without `onTouch` the icon takes no touches. A `lockText` is shown on a strip across the picture.
    AvatarIcon(uint32_t playerId, int avatarId, int pictureVersion, int frame, std::function<void()> onTouch = {},
               const std::string& lockText = {});

    /// Builds the icon anew, for another player.
    void resetUser(uint32_t playerId, int avatarId, int pictureVersion, int frame, std::function<void()> onTouch = {},
                   const std::string& lockText = {});
    void update(int avatarId, int pictureVersion);
    /// From 0 to 10, usually the VIP level. Any other number stands for 0.
    void setFrame(int frame);

    /// A custom picture that is not on disk yet is shown when it arrives.
    void loadIcon();
    void setCustomAvatar();
    void setNormalAvatar(int number);
    /// Shows a photo that has not been uploaded yet.
    void setImage(engine::TexturePtr texture, float scale);

    void setGray();
    void setMark(bool shown);

    int avatarId() const { return mAvatarId; }
    engine::Sprite* picture() const { return mPicture; }

private:
    using Node::update;

    bool showIfDownloaded();
    bool showFile(const std::string& name, float scale);

    engine::ImageItem* mFrameButton = nullptr;
    engine::Sprite* mPicture = nullptr;
    int mFrame = 0;
    uint32_t mPlayerId = 0;
    int mAvatarId = 0;
    int mPictureVersion = 0;
    engine::Sprite* mMark = nullptr;
};

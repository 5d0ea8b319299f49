/// The avatar chooser: fourteen stock pictures, each for a VIP level and up, and a photo of the player's own, which is
/// uploaded to the avatar server and then announced to the game server.
#pragma once

#include "Menu/MenuFramed.h"

#include <vector>

class AvatarIcon;

class MenuAvatars : public MenuFatBase {
public:
    /// The stock pictures, then the player's own.
    static constexpr int kCustomPicture = 14;

    /// With `markWasSet` the pictures that the latest VIP level has unlocked bounce. `callback` runs after each change.
    MenuAvatars(bool markWasSet, std::function<void()> callback);

    void onSelectIcon(int picture);
    /// Asks the game server whether a photo may be set.
    void onSelectUserAvatar();
    /// 1 takes a photo with the camera, 0 picks one from the album.
    void setCustom(int camera);
    void uploadCustom();
    void onChanged();

    int selected() const { return mSelected; }
    bool customReady() const { return mCustomReady; }

private:
    void buildIcons(bool markWasSet);
    void onOk();
    void onPicture(bool ok, std::vector<char> bytes);
    void showSavedPicture();
    void announceUpload();
    void changeStock(int picture);

    std::vector<AvatarIcon*> mIcons;
    engine::Sprite* mSelectFrame = nullptr;
    int mSelected = 0;
    bool mCustomReady = false;
    engine::Label* mTips = nullptr;
    std::function<void()> mCallback;
};

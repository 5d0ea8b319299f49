/*
 * Lets the player choose an avatar and carries the choice through to the server. Touching a
 * picture only moves the selection; the OK button decides whether to close, offer the store,
 * request a stock picture or upload a photo. A photo passes through a fixed file in the document
 * folder: the picker's bytes are written there, shown from there and later read back for the
 * upload. The own record changes only when the game server has accepted, and both routes then end
 * in the same step that tells listeners, runs the callback and closes the dialog.
 */
#include "Menu/MenuAvatars.h"

#include "Audio.h"
#include "Background.h"
#include "ClientHelper.h"
#include "Config/Const.h"
#include "Config/Locz.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/AvatarMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameScene.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Part/AvatarIcon.h"
#include "Protocol/PlayerMessages.h"
#include "Reply.h"
#include "Screens.h"
#include "engine/Texture.h"
#include "shared/android/Alert.h"
#include "shared/android/Device.h"
#include "shared/android/Files.h"
#include "shared/android/SaveRecord.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>
#include <array>

/// Offsets from the middle of the screen.
namespace SrcMenuAvatars {
const LabelSystemInfo tips{23, kWhite, {0, -185}};
constexpr Vec2 btnOK{0, -256};
const SpriteInfo selectFrame{"image_menu_avatar_icon_select.png", {-229, 157}};
/// By picture: three rows of five, each counting from the right, the pictures of the higher VIP levels on top and the
/// player's own at the bottom right.
constexpr std::array<Vec2, MenuAvatars::kCustomPicture + 1> iconPos = {{
    {116, -90},
    {1, -90},
    {-114, -90},
    {-229, -90},
    {231, 25},
    {116, 25},
    {1, 25},
    {-114, 25},
    {-229, 25},
    {231, 140},
    {116, 140},
    {1, 140},
    {-114, 140},
    {-229, 140},
    {231, -90},
}};
/// The VIP level that each picture asks for.
constexpr std::array<int, MenuAvatars::kCustomPicture + 1> kAvatarVip = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 9, 9, 10, 0};
// The frame is set this much below the middle of the icon: picture 0 at (116, -90) puts it at
// (116, -97). The position in `selectFrame` lasts only until the constructor makes its first
// selection.
constexpr float kSelectDrop = 7;
constexpr float kPhotoScale = 0.85f;
constexpr int kPhotoSide = 80;
} // namespace SrcMenuAvatars

using namespace SrcMenuAvatars;

namespace {

// The bare name is what the texture loader is given, while `kPhotoPath` is used to write and read
// the file. Both must keep naming the same file.
constexpr const char* kPhotoFile = "_temp.jpg";
/// In the document folder, whose avatar folder is on the search path.
constexpr const char* kPhotoPath = "img_avatar/_temp.jpg";
constexpr const char* kPhotoTimer = "O";
/// The photo's file is written when the picker answers, and looked at a little later.
constexpr float kPhotoDelay = 0.5f;

std::string photoPath()
{
    return Zorv::GetDocPath(kPhotoPath);
}

// Three swings of shrinking height that end at scale 1, so the icon is left at its normal size
// after 1.28 seconds.
Action bounce()
{
    return sequence(scaleTo(0.3f, 1.2f), scaleTo(0.2f, 0.98f), scaleTo(0.24f, 1.18f), scaleTo(0.18f, 0.98f),
                    scaleTo(0.2f, 1.08f), scaleTo(0.16f, 1));
}

void tip(const char* key)
{
    MenuTips::ShowTips(TextMng::get(key));
}

} // namespace

// The hint label and the frame must exist before the first selection, which writes to both. An
// avatar id above the stock range starts on the player's own picture: `std::min` turns any id over
// 14 into 14.
MenuAvatars::MenuAvatars(bool markWasSet, std::function<void()> callback)
    : MenuFatBase(true, 0), mCallback(std::move(callback))
{
    setTitle(TextMng::get("Icon"));
    mTips = addChild(centred(LoadLabel(tips, TextMng::get("SelectIcon"))));
    mSelectFrame = addChild(centred(LoadSprite(selectFrame)));
    onSelectIcon(std::min(DataMng::Get()->self->avatarId, kCustomPicture));
    TextButton* ok = addChild(centred(makeDialogButton(TextMng::get("OK"), btnOK, [this] { onOk(); })));
    ok->label()->setTextColor(kButtonTextColor);
    buildIcons(markWasSet);
}

void MenuAvatars::buildIcons(bool markWasSet)
{
    const CPlayerDetailInfo& self = *DataMng::Get()->self;
    // Without `avatar_use` the loop stops after picture 13, so there is no icon for a photo and
    // `mIcons` holds 14 entries.
    const int pictures = RemoteConfig::Get()->avatar_use ? kCustomPicture + 1 : kCustomPicture;
    for (int picture = 0; picture < pictures; ++picture) {
        const int need = kAvatarVip[picture];
        // Locked pictures get this handler too, because the VIP level is checked in `onOk`, which
        // can then offer the store. For the player's own picture the server is asked first, and
        // the selection moves without waiting for its answer.
        const auto onTouch = [this, picture] {
            if (picture == kCustomPicture)
                onSelectUserAvatar();
            onSelectIcon(picture);
        };
        // At VIP level 3, picture 4 asks for 3 and is open, while picture 5 asks for 4 and is
        // locked. A locked icon is given the level it needs instead of the player's own.
        const bool locked = self.vipLevel < need;
        const std::string caption = locked                      ? TextMng::getFmt("AvatarVipNeed_D", need)
                                    : picture == kCustomPicture ? TextMng::get("AvatarCustom")
                                                                : "";
        auto* icon = addChild(new AvatarIcon(self.uid, picture, self.customAvatarVersion, locked ? need : self.vipLevel,
                                             onTouch, caption));
        icon->setPosition(ccex::P::middle(iconPos[picture]));
        if (locked)
            icon->setGray();
        else if (markWasSet && need == self.vipLevel)
            icon->run(bounce());
        // Pictures are added in order without gaps, so an index into `mIcons` is the picture's
        // number. `showSavedPicture` relies on this.
        mIcons.push_back(icon);
    }
}

// Moves the selection and its frame without asking the server for anything. The number is clamped
// because it indexes `iconPos` here and `kAvatarVip` in `onOk`.
void MenuAvatars::onSelectIcon(int picture)
{
    playPressSound();
    mSelected = std::clamp(picture, 0, kCustomPicture);
    mSelectFrame->setPosition(ccex::P::middle(iconPos[mSelected]) - Vec2{0, kSelectDrop});
    // The upload hint appears only when a photo has been loaded in this dialog; before that the
    // player's own picture shows the ordinary hint.
    const bool uploading = mSelected == kCustomPicture && mCustomReady;
    mTips->setText(TextMng::get(uploading ? "AvatarUpload" : "SelectIcon"));
}

void MenuAvatars::onSelectUserAvatar()
{
    ClientHelper::DoCustomAvatarBegin(awaitReply(this, [this](const res_query_change_custom_head& reply) {
        if (reply.result == res_query_change_custom_head::kAllowanceUsedUp) {
            tip("AvatarUseup");
        } else if (reply.result != 0) {
            tip("AvatarVipOnly");
        } else {
            // The album and camera buttons lead to `setCustom` with 0 and 1. Both are guarded,
            // since the alert may be answered after this dialog has gone.
            Zorv::ShowAlert(TextMng::get("AvatarSelect"), "", TextMng::get("Cancel"), nullptr,
                            TextMng::get("AvatarOpenAlbum"), guarded(this, [this] { setCustom(0); }),
                            TextMng::get("AvatarOpenCamera"), guarded(this, [this] { setCustom(1); }));
        }
    }));
}

void MenuAvatars::setCustom(int camera)
{
    Zorv::SelectImage(camera,
                      guarded(this, [this](bool ok, std::vector<char> bytes) { onPicture(ok, std::move(bytes)); }),
                      kPhotoSide, kPhotoSide);
}

void MenuAvatars::onPicture(bool ok, std::vector<char> bytes)
{
    velk::Log::Verbose(velk::kTraceTag, "picture chosen: %d, %zu bytes, to %s", ok, bytes.size(), kPhotoFile);
    // A cancelled pick or an empty picture leaves the photo that is ready as it was.
    if (!ok || bytes.empty())
        return;
    // This has to come before the save: the preview and the upload both use the file, and so get
    // the bytes as this call leaves them.
    if (Locz::Get()->image)
        Const::Decoder(bytes.data(), bytes.size());
    if (!Zorv::SaveDataToFile(photoPath(), bytes.data(), bytes.size()))
        return;
    scheduleOnce(kPhotoTimer, kPhotoDelay, [this] { showSavedPicture(); });
}

// Puts the saved photo on the last icon. Until this has succeeded once, OK on the player's own
// picture closes the dialog without an upload.
void MenuAvatars::showSavedPicture()
{
    // Every photo is saved under the same name, so the texture of an earlier one is dropped before
    // loading, or the old picture could be shown again.
    engine::textures::remove(kPhotoFile);
    TexturePtr texture = engine::textures::load(kPhotoFile);
    // The size check covers the case where no icon was built for a photo: with 14 entries, index
    // 14 would be past the end.
    if (!texture || mIcons.size() <= size_t(kCustomPicture))
        return;
    mIcons[kCustomPicture]->setImage(std::move(texture), kPhotoScale);
    mCustomReady = true;
    mTips->setText(TextMng::get("AvatarUpload"));
}

// The order of the cases matters. An unchanged choice, or the player's own picture with no photo
// ready, just closes. The VIP level is compared only for stock pictures, after the photo case has
// been taken out.
void MenuAvatars::onOk()
{
    playPressSound();
    const CPlayerDetailInfo& self = *DataMng::Get()->self;
    if (mSelected == self.avatarId || (mSelected == kCustomPicture && !mCustomReady)) {
        removeFromParent();
    } else if (mSelected == kCustomPicture) {
        uploadCustom();
    } else if (self.vipLevel < kAvatarVip[mSelected]) {
        // The level shown is the one the picture asks for: picture 13 chosen at level 7 names 10.
        const int need = kAvatarVip[mSelected];
        GameScene::ShowMenuLit(new MenuAlert(TextMng::get("Tip"), TextMng::getFmt("AvatarVipLimited_D", need),
                                             TextMng::get("UpVip"),
                                             guarded(this,
                                                     [this] {
                                                         // Removal may end this dialog's life, so nothing
                                                         // after it uses a member.
                                                         removeFromParent();
                                                         Screens::openStore();
                                                     }),
                                             TextMng::get("OK"), {}, false));
    } else {
        changeStock(mSelected);
    }
}

void MenuAvatars::changeStock(int picture)
{
    ClientHelper::DoRequsetChangeAvatar(
        picture, awaitReply(this,
                            [this](const res_change_head& reply) {
                                if (reply.result != 0) {
                                    MenuTips::ShowTips(TextMng::getFmt("ErrorMsg_DD", reply.kId, reply.result));
                                    return;
                                }
                                // The record takes the picture that the server reports, not the
                                // one that was asked for.
                                DataMng::Get()->self->avatarId = reply.avatarId;
                                onChanged();
                            },
                            {.textKey = "ChangeHeadPhoto"}));
}

// The first of two steps: the photo goes to the avatar server, and only if that succeeds is the
// game server told. A file that yields no bytes ends the attempt before any post.
void MenuAvatars::uploadCustom()
{
    std::vector<char> bytes = Zorv::GetBinaryDataOfFile(photoPath());
    if (bytes.empty()) {
        tip("AvatarUploadFailed");
        return;
    }
    // The post blocks until the avatar server answers, so it must not hold up the game.
    inBackground(
        this,
        [url = AvatarMng::uploadUrl(), uid = DataMng::Get()->self->uid, bytes = std::move(bytes)]() mutable {
            // The work uses only its own copies of the address, the player's id and the bytes, so
            // it reads neither the dialog nor the hub while the game goes on. It is `mutable` so
            // that the bytes can be moved on instead of copied.
            return AvatarMng::post(url, uid, std::move(bytes));
        },
        [this](bool uploaded) {
            if (uploaded)
                announceUpload();
            else
                tip("AvatarUploadFailed");
        });
}

void MenuAvatars::announceUpload()
{
    ClientHelper::DoCustomAvatarEnd(awaitReply(this, [this](const res_changed_custom_head& reply) {
        if (reply.result != 0) {
            MenuTips::ShowTips("Failed!!");
            return;
        }
        CPlayerDetailInfo& self = *DataMng::Get()->self;
        // The id marks the avatar as a photo, and the version from the reply goes with it;
        // `buildIcons` passes that version to the icons the next time the chooser opens. Both are
        // set before listeners are told.
        self.avatarId = CPlayerSimpleInfo::kCustomAvatar;
        self.customAvatarVersion = reply.customAvatarVersion;
        onChanged();
    }));
}

// The common end of `changeStock` and `announceUpload`, called when the record already holds the
// new avatar. Listeners come first, then the owner's callback, and the dialog closes through the
// tip's guarded callback.
void MenuAvatars::onChanged()
{
    DataMng::Get()->self->infoChanged.emit();
    if (mCallback)
        mCallback();
    MenuTips::ShowTips(TextMng::get("ChangeHeadPhotoSuccess"), guarded(this, [this] { removeFromParent(); }));
}

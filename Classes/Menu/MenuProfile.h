/// A player's profile: the own one, where the player changes the nickname, the picture and whether the city shows, or
/// another player's, with what one can do to that player.
#pragma once

#include "Menu/MenuFramed.h"

#include <memory>

class AvatarIcon;
class CPlayerDetailInfo;
class NumberItem;
class TextButton;
struct res_change_nickname;

class MenuProfile : public MenuMidBase {
public:
    /// The one way to show any player's profile: the own one for the own uid, nothing for the system's senders, a tip
    /// for a player of another zone. A card older than a few seconds, or none, is fetched first, unless `refresh` is
    /// false and the card is cached. `callback` runs after the player has been removed from the friends.
    static void OpenMenuProfileOther(uint32_t uid, bool refresh, std::function<void()> callback);

    /// An empty record shows the own profile.
    MenuProfile(std::shared_ptr<CPlayerDetailInfo> player, std::function<void()> callback);

    /// The account row of the own profile: the way the player signs in, or the button that binds a tourist.
    void updateAccount();
    /// The answer of the text input.
    void setNickname(bool ok, std::string text);
    /// Asks whether to show or hide the city, after finding it where it is not known yet.
    void setShowCity();

private:
    void buildCommon();
    void buildOwn();
    void buildOther();
    void buildRows(const CPlayerDetailInfo& player, bool own);
    void buildAddress(const CPlayerDetailInfo& player, bool withSwitch);
    void buildOwnButtons();
    void buildOwnAvatar();
    void buildNicknameEdit();

    void onAvatarTouched();
    void askNickname();
    void onNicknameChanged(const res_change_nickname& reply);
    void showAddress(const std::string& city);
    void confirmShowCity();
    void switchShowCity();
    void updateScore();

    engine::Vec2 rowPoint(int row) const;

    TextButton* mEditNickname = nullptr;
    engine::Label* mNickname = nullptr;
    AvatarIcon* mAvatar = nullptr;
    engine::Label* mAddress = nullptr;
    TextButton* mShowLocation = nullptr;
    TextButton* mAchievement = nullptr;
    NumberItem* mScore = nullptr;
    std::shared_ptr<CPlayerDetailInfo> mPlayer;
    std::function<void()> mCallback;
};

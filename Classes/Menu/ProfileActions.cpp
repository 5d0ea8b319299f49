/*
 * Lays out the buttons of another player's profile and carries out the friend and like requests
 * behind them. The friend button does two jobs: its text and its action both follow whether the
 * friends list holds mUid at that moment, so nothing about friendship is stored here. Requests go
 * out with a reply handler bound to this node, and each handler reports by a tip. The list's
 * changed signal refreshes the button when friendship changes from elsewhere.
 */
#include "Menu/ProfileActions.h"

#include "Audio.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/FriendsMng.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Menu/ReportPlayer.h"
#include "Part/ButtonPray.h"
#include "Part/WidgetKit.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Reply.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

/// Offsets from the middle of the screen.
namespace SrcProfileActions {
constexpr Vec2 btFriend{-359, -255};
constexpr Vec2 btSendMsg{-121, -255};
constexpr Vec2 btReport{118, -255};
constexpr Vec2 btLike{355, -255};
constexpr Vec2 btAchievement{398, -160};
constexpr Vec2 posPray{-345, -155};
} // namespace SrcProfileActions

using namespace SrcProfileActions;

namespace {

void tip(const std::string& text)
{
    MenuTips::ShowTips(text);
}

const char* addFriendTip(uint8_t result)
{
    // Null means that the code has no text of its own, and addFriend() then shows the bare code.
    // The keys are literals, so the returned pointer stays valid.
    switch (result) {
    case 0: return "AddFriendReqsOk";
    case res_add_friend::kDailyLimit: return "AddFriendReqsDayLimit";
    case res_add_friend::kAlreadyAsked: return "AddFriendReqsAgain";
    case res_add_friend::kOtherListFull: return "AddFriendReqsMountLimitOther";
    default: return nullptr;
    }
}

// Shared by the three requests made here, so that they wait under the same text.
ReplyOptions pleaseWait()
{
    return {.textKey = "PleaseWait"};
}

} // namespace

ProfileActions::ProfileActions(uint32_t uid, std::function<void()> onFriendRemoved)
    : mUid(uid), mOnFriendRemoved(std::move(onFriendRemoved))
{
    loadOperateFriendButton();
    buildButtons();
}

void ProfileActions::loadOperateFriendButton()
{
    // Built with an empty text, which updateOperateFriendButton() fills at once; mFriend must be
    // set before that call.
    mFriend = addChild(centred(makeDialogButton("", btFriend, withPressSound([this] { onFriendPressed(); }))));
    updateOperateFriendButton();
    // A robot accepts at once, and a player perhaps while the profile is open: the server tells after its reply.
    listen(DataMng::Get()->friends().changed, this, [this] { updateOperateFriendButton(); });
}

void ProfileActions::updateOperateFriendButton()
{
    if (mFriend)
        mFriend->label()->setText(
            TextMng::get(DataMng::Get()->friends().isMyFriend(mUid) ? "DelFriends" : "AddFriends"));
}

void ProfileActions::buildButtons()
{
    // The handlers that need no more than the uid copy it and so do not depend on this node; only
    // the like button captures this.
    const uint32_t uid = mUid;
    addChild(centred(
        makeDialogButton(TextMng::get("SendMessage"), btSendMsg, withPressSound([uid] { Screens::openLetter(uid); }))));
    addChild(centred(makeDialogButton(TextMng::get("CheckAchievement"), btAchievement,
                                      withPressSound([uid] { Screens::openAchievements(uid, {}); }))));
    addChild(
        centred(makeDialogButton(TextMng::get("Expose"), btReport, withPressSound([uid] { confirmReport(uid); }))));
    addChild(centred(makeDialogButton(TextMng::get("Like"), btLike, withPressSound([this] { like(); }))));
    // The way to the joss is offered only while the remote configuration has praying switched on.
    if (RemoteConfig::Get()->lob_pray)
        addChild(placed(new ButtonPray(uid), ccex::P::middle(posPray)));
}

void ProfileActions::onFriendPressed()
{
    // Friendship is asked for at the press, not taken from the button's text. Adding needs no
    // confirmation, removing does.
    if (!DataMng::Get()->friends().isMyFriend(mUid)) {
        addFriend();
        return;
    }
    // The alert is a dialog of its own and may outlive this node, so its OK handler is guarded by
    // it.
    GameScene::ShowMenuLit(new MenuAlert(TextMng::get("Tip"), TextMng::get("DelFriendConfirm"), TextMng::get("OK"),
                                         guarded(this, [this] { removeFriend(); }), TextMng::get("Cancel"), {}, false));
}

void ProfileActions::removeFriend()
{
    ClientHelper::DoRemoveFriend(mUid, awaitReply(
                                           this,
                                           [this](const res_remove_friend& reply) {
                                               // On a failure the local list stays as it is, and so
                                               // does the button.
                                               if (reply.result != 0) {
                                                   tip(TextMng::get("DelFriendFail") +
                                                       TextMng::getFmt("ErrorCode_DD", reply.kId, reply.result));
                                                   return;
                                               }
                                               // The callback runs while the friends list still
                                               // holds the player. The steps after it use this
                                               // node, so the callback must not destroy it.
                                               if (mOnFriendRemoved)
                                                   mOnFriendRemoved();
                                               tip(TextMng::get("DelFriendOk"));
                                               FriendsMng& friends = DataMng::Get()->friends();
                                               // The local list is changed before the signal, so
                                               // that listeners, this button among them, already
                                               // find the player gone.
                                               friends.removeMyFriend(mUid);
                                               friends.changed.emit();
                                               updateOperateFriendButton();
                                           },
                                           pleaseWait()));
}

void ProfileActions::addFriend()
{
    ClientHelper::DoAddFriend(mUid, awaitReply(
                                        this,
                                        [this](const res_add_friend& reply) {
                                            // The declaration in the condition keeps the key to
                                            // this branch; a null key leads to the tip with the
                                            // message id and code.
                                            if (const char* key = addFriendTip(reply.result))
                                                tip(TextMng::get(key));
                                            else
                                                tip(TextMng::getFmt("ErrorCode_DD", reply.kId, reply.result));
                                            // Success means only that the request was accepted by
                                            // the server; the text changes only if the list
                                            // already holds the player, otherwise with a later
                                            // changed signal.
                                            updateOperateFriendButton();
                                        },
                                        pleaseWait()));
}

void ProfileActions::like()
{
    ClientHelper::DoLikeSomeone(mUid, awaitReply(
                                          this,
                                          [](const res_like_someone& reply) {
                                              // The daily limit and success each have a tip,
                                              // success with the count from the reply; other
                                              // results show none. The handler captures nothing,
                                              // as it touches no member.
                                              if (reply.result == res_like_someone::kDailyLimit)
                                                  tip(TextMng::get("LikeLimited"));
                                              else if (reply.result == 0)
                                                  tip(TextMng::getFmt("LikeOk_D", reply.count));
                                          },
                                          pleaseWait()));
}

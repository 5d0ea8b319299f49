// Friends, mail, and the notices for the top of the screen.

#include "Config/TextMng.h"
#include "Data/AchieveMng.h"
#include "Data/DataMng.h"
#include "Data/FriendsMng.h"
#include "Data/JsonString.h"
#include "Data/Lookup.h"
#include "Data/MailMng.h"
#include "Data/MsgTrans.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Notifications/Routes.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/MailMessages.h"
#include "velk/Convert.h"
#include "velk/Log.h"

namespace {

// Links a kind of notice to its text and to the least number of arguments that must come with it.
struct TopNotice {
    int kind;
    const char* textKey;
    /// How many arguments it needs. The last of them is the name in its text.
    size_t arguments;
};

// A new achievement needs three: two numbers for the achievement model, then the name at index 2.
// With one argument, the name is at index 0.
constexpr auto kTopNotices = std::to_array<TopNotice>({
    {ntf_top::kNewAchievement, "TopMsgNewAch_S", 3},
    {ntf_top::kNewMail, "TopMsgNewMail", 0},
    {ntf_top::kNewGift, "TopMsgNewGift", 0},
    {ntf_top::kFriendRequest, "TopMsgNewFriendReq_S", 1},
    {ntf_top::kNewFriend, "TopMsgNewFriend_S", 1},
    {ntf_top::kLiked, "TopMsgNewLike_S", 1},
    {ntf_top::kPrayedAt, "JossByPlayer_S", 1},
});

void onFriendModified(const ntf_friend_modified& news)
{
    FriendsMng& friends = DataMng::Get()->friends();
    const uint32_t uid = news.playerId;

    // A repeated notice for someone already on the list adds neither a second entry nor a new
    // mark.
    if (news.change == ntf_friend_modified::kAdded && !friends.isMyFriend(uid)) {
        friends.addMyFriend(uid);
        friends.addMark(FriendsMng::kNewFriendMark);
    } else if (news.change == ntf_friend_modified::kRemoved) {
        friends.removeMyFriend(uid);
    } else if (news.change == ntf_friend_modified::kApplied && !friends.hasAppl(uid)) {
        // hasAppl keeps the same player from being listed twice.
        friends.requests.push_back(uid);
        friends.addMark(FriendsMng::kNewRequestMark);
    }
}

void onNewMail(const ntf_new_mail& news)
{
    MailMng& mailbox = DataMng::Get()->mail();
    // addMail supplies the entry and Copy fills it; sorting has to wait until then, as an unfilled
    // mail has nothing to be ordered by.
    MsgTrans::Copy(*mailbox.addMail(), news.mail);
    GameScene::notify(&GameLayerBase::onSelfInfoChange);
    mailbox.sort();
}

void onTopNotice(const ntf_top& news)
{
    const TopNotice* notice = findFirst(kTopNotices, int{news.kind}, &TopNotice::kind);
    // A kind that is not in the table is dropped without a log.
    if (!notice)
        return;
    // Must come before any argument is read by index. Surplus arguments are accepted.
    if (news.arguments.size() < notice->arguments) {
        velk::Log::Error(velk::kErrorTag, "a top notice of kind %d lacks arguments", notice->kind);
        return;
    }

    DataMng* hub = DataMng::Get();
    if (notice->kind == ntf_top::kNewAchievement) {
        // The achievement is recorded before the layer is told to update its mark.
        hub->achievements().onNewAchieve(velk::StringToNumber<int>(news.arguments[0]),
                                         velk::StringToNumber<int>(news.arguments[1]));
        GameScene::notify(&GameLayerBase::onUpdateAvatarMark);
    }

    // Texts without arguments need their own branch: the index below is the count minus one, which
    // for zero would wrap round to a huge unsigned number.
    if (notice->arguments == 0) {
        hub->topTexts.push_back(TextMng::get(notice->textKey));
    } else {
        // The text is a rich-text document, and a player chooses his own name.
        const std::string name = JsonString::escape(news.arguments[notice->arguments - 1]);
        hub->topTexts.push_back(TextMng::getFmt(notice->textKey, name));
    }
}

} // namespace

void addSocialRoutes(Routes& routes)
{
    routes.on(onFriendModified);
    routes.on(onNewMail);
    routes.on(onTopNotice);
}

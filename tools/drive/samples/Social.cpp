/*
 * Registers the samples of player, friend and mail screens, most of them a dialog built in place
 * by a short lambda. The functions above the table handle those that need more: they lay out a
 * widget on its background, or fill the player cache or the mailbox in DataMng and then build the
 * dialog. What they put there stays after the dialog closes, so a later sample can meet it.
 */
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/MailMng.h"
#include "Data/PlayerCache.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuAvatars.h"
#include "Menu/MenuBindAccount.h"
#include "Menu/MenuFriends.h"
#include "Menu/MenuLetter.h"
#include "Menu/MenuMail.h"
#include "Menu/MenuPrayJoss.h"
#include "Menu/MenuProfile.h"
#include "Menu/MenuRealName.h"
#include "Menu/ReportPlayer.h"
#include "Part/PlayerRow.h"
#include "Part/TabRow.h"
#include "samples/Samples.h"
#include "velk_engine2dx/Kit.h"

namespace {

// One uid for the row, the profile, the letter, the report and one mail's sender, so that they all
// refer to the same player.
constexpr uint32_t kRobotUid = 240'000'003;

Node* tabs()
{
    auto* tabs = new TabRow({{"image_menu_rank_bt_switch.png", 3, ccex::P::middle({-431, 132})}, {0, -82}},
                            {"Friends", "Requests", "Visitors"}, {});
    tabs->choose(1);
    return tabs;
}

Node* playerRow()
{
    auto* row = new velk::MyNode;
    row->setPosition(ccex::P::middle({-412, -40}));
    row->addChild(LoadSprite(SpriteInfo{"image_menu_rank_info_bg.png", {426, 40}}));
    row->addChild(LoadSprite(SpriteInfo{"image_menu_rank_4.png", {198, 53}}));
    row->addChild(new PlayerRow({{72, 45}, 125}, {kRobotUid, "Lucky Ann", 7, 5, 0, "Lisbon"}));
    return row;
}

Node* otherProfile()
{
    // This is the cache's own record, not a private copy, so whatever else looks up this uid
    // afterwards sees these values too.
    const auto robot = DataMng::Get()->players().getPlayerOrNew(kRobotUid);
    robot->setName("Lucky Ann");
    robot->vipLevel = 6;
    robot->avatarId = 11;
    robot->level = 37;
    robot->exp = 1200;
    robot->score = 1'234'567;
    robot->achievementPoints = 85;
    robot->address = "Lisbon";
    robot->showLocation = true;
    return new MenuProfile(robot, {});
}

Node* mailbox()
{
    MailMng& mails = DataMng::Get()->mail();
    mails.init();
    const struct {
        int id;
        const char* title;
        const char* sender;
        uint32_t senderUid;
        bool read, gift;
    } rows[] = {{10001, "Welcome to the hall", "Game Hall", 0, false, true},
                {12, "A letter from Lucky Ann", "Lucky Ann", kRobotUid, false, false},
                {11, "Your weekly prize", "Game Hall", 0, true, false}};
    // Each mail is an hour older than the one before: the step is taken off first and the result
    // stored, so the first gets 1,699,996,400 and the second 1,699,992,800.
    int64_t time = 1'700'000'000;
    for (const auto& row : rows) {
        MailItemData& mail = *mails.addMail();
        mail.mailId = row.id;
        mail.title = row.title;
        mail.senderName = row.sender;
        mail.sender = row.senderUid;
        mail.read = row.read;
        mail.hasAttachment = row.gift;
        // Ids from 10000 up count as permanent, which here marks 10001 and leaves 12 and 11
        // ordinary.
        mail.permanent = row.id >= 10000;
        mail.time = time -= 3600;
    }
    // Sorting waits until the loop has filled in the fields, as addMail hands out a record before
    // its values are set.
    mails.sort();
    return new MenuMail;
}

const samples::Area kSocial{
    {"MenuAlert.report", [] { return makeReportConfirmation(kRobotUid, {}); }},
    {"MenuAvatars", [] { return new MenuAvatars(true, {}); }},
    {"MenuBindAccount", [] { return new MenuBindAccount({}); }},
    {"MenuFriends", [] { return new MenuFriends; }},
    {"MenuLetter", [] { return new MenuLetter(kRobotUid); }},
    {"MenuMail", mailbox},
    {"MenuPrayJoss", [] { return new MenuPrayJoss(DataMng::Get()->self->uid); }},
    {"MenuProfile", [] { return new MenuProfile(nullptr, {}); }},
    {"MenuProfile.other", otherProfile},
    {"MenuRealName", [] { return new MenuRealName({}); }},
    {"PlayerRow", playerRow},
    {"TabRow", tabs},
};

} // namespace

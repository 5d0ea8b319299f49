/*
 * Covers the nickname rules, the opening of another player's profile, the picture chooser and the
 * progress bar. The opener decides from the uid and the age of the cached card whether to show a
 * profile at once, ask the server first or show a tip. The cases tell these apart by the number of
 * open profiles and the requests sent.
 */
#include "Config/GlobalText.h"
#include "Config/TextMng.h"
#include "Data/PlayerCache.h"
#include "Menu/MenuAvatars.h"
#include "Menu/MenuProfile.h"
#include "Menu/NicknameCheck.h"
#include "Part/ProgressItem.h"
#include "Protocol/PlayerMessages.h"
#include "WaitLayer.h"
#include "support/FakeServer.h"
#include "support/SceneFixture.h"
#include "velk/Clock.h"

using namespace testing;

namespace {

/// The own player's zone is the first: uids below ten million.
constexpr uint32_t kNeighbour = 9'999'999;

class Profile : public SceneFixture {
protected:
    size_t profiles() const { return shown<MenuProfile>().size(); }

    // Takes the pending card request and answers it. Result and uid are set apart, so a refusal
    // can carry a record of some other player.
    void answerCard(uint8_t result, uint32_t uid)
    {
        mServer.take<req_get_player_detail_info>();
        res_get_player_detail_info reply;
        reply.result = result;
        reply.player.card.playerId = uid;
        reply.player.card.nickname = "Neighbour";
        mServer.push(reply);
        wait(0.25f);
    }

    FakeServer mServer;
};

} // namespace

TEST_F(Profile, ANicknameIsCheckedInTheOrderThatNamesTheFirstFault)
{
    // The limit is a width of 12, not a number of characters. Chinese characters count 2, so six
    // fit and seven make 14. U+0080 still counts 1 and U+0081 counts 2, which takes the same name
    // from 12 to 13. The joined family counts 2 as a whole: 3 + 2 + 7 = 12. The last name is too
    // long as well, yet the @ is reported, so that check comes first.
    const struct {
        std::string name;
        std::string problem;
    } cases[] = {{"", "NickInvalid"},
                 {"abcdefghijkl", ""},
                 {"abcdefghijklm", "NickTooLong"},
                 {"一二三四五六", ""},
                 {"一二三四五六七", "NickTooLong"},
                 {"a\u0080bcdefghijk", ""},
                 {"a\u0081bcdefghijk", "NickTooLong"},
                 {"Mia\U0001f468\u200d\U0001f469\u200d\U0001f467abcdefg", ""}, // width 12
                 {"Mia\U0001f468\u200d\U0001f469\u200d\U0001f467abcdefgh", "NickTooLong"},
                 {"a@" + std::string(20, 'b'), "NickNoAt"}};
    for (const auto& c : cases)
        EXPECT_EQ(nicknameProblem(c.name), c.problem) << c.name;
}

TEST_F(Profile, TheOpenerShowsNothingForTheSystemAndATipForAnotherZone)
{
    // A uid of the system: no profile, no tip to wait for and no request.
    MenuProfile::OpenMenuProfileOther(3, true, {});
    EXPECT_EQ(profiles(), 0u);
    EXPECT_THAT(mServer.requestIds(), IsEmpty());

    MenuProfile::OpenMenuProfileOther(kSelfUid, true, note("called"));
    wait(0.5f);
    EXPECT_EQ(profiles(), 1u) << "the own profile";
    EXPECT_TRUE(showsText(TextMng::get("PersonalProfile")));
    mServer.forgetRequests();

    // One above the last uid of the own zone, so the opener answers with a tip instead of asking
    // the server.
    MenuProfile::OpenMenuProfileOther(kNeighbour + 1, true, {});
    wait(0.5f);
    EXPECT_TRUE(showsText(TextMng::get("PlayerForeign")));
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
}

TEST_F(Profile, AFreshCardOpensAtOnceAndAStaleOneIsFetched)
{
    const auto neighbour = mHub.players().getPlayerOrNew(kNeighbour);
    // Four seconds old still counts as fresh; with five the card is fetched again.
    neighbour->fetchTime = velk::Clock::wallSeconds() - 4;
    MenuProfile::OpenMenuProfileOther(kNeighbour, true, {});
    EXPECT_EQ(profiles(), 1u);
    EXPECT_THAT(mServer.requestIds(), IsEmpty());

    neighbour->fetchTime = velk::Clock::wallSeconds() - 5;
    MenuProfile::OpenMenuProfileOther(kNeighbour, false, {});
    EXPECT_EQ(profiles(), 2u) << "a cached card opens when no refresh is asked for";
    MenuProfile::OpenMenuProfileOther(kNeighbour, true, {});
    // The count stays at 2 until the reply arrives, so the stale card is not shown in the
    // meantime.
    EXPECT_EQ(profiles(), 2u);
    answerCard(0, kNeighbour);
    EXPECT_EQ(profiles(), 3u);
    EXPECT_TRUE(showsText(TextMng::getFmt("Nickname_S", neighbour->getName())));
    EXPECT_THAT(neighbour->getName(), EndsWith("Neighbour"));
}

TEST_F(Profile, ARefusedCardOpensNothingAndKeepsNothing)
{
    MenuProfile::OpenMenuProfileOther(kNeighbour, false, {});
    answerCard(1, kNeighbour);
    EXPECT_EQ(profiles(), 0u);
    EXPECT_TRUE(showsText(TextMng::getFmt("ErrorMsg_DD", res_get_player_detail_info::kId, 1)));
    // The refusal carried a nickname, but no record may be made from it.
    EXPECT_FALSE(mHub.players().getPlayer(kNeighbour));

    // A server that sends an empty record with its refusal does not rename the system's sender of uid 0.
    const std::string system = mHub.players().getPlayer(0)->getName();
    MenuProfile::OpenMenuProfileOther(kNeighbour, false, {});
    answerCard(1, 0);
    EXPECT_EQ(mHub.players().getPlayer(0)->getName(), system);
    EXPECT_EQ(profiles(), 0u);
}

TEST_F(Profile, TheChooserPicksTheOwnPictureAndRefusesALockedOneWithoutAsking)
{
    mSelf.avatarId = 3;
    mSelf.vipLevel = 0;
    auto chooser = show(new MenuAvatars(false, {}));
    wait(0.5f);
    EXPECT_EQ(chooser->selected(), 3);
    // Picture 13 needs VIP 10 while the player has 0, so the chooser refuses by itself.
    chooser->onSelectIcon(13);
    tapText(TextMng::get("OK"));
    wait(0.5f);
    EXPECT_TRUE(showsText(TextMng::getFmt("AvatarVipLimited_D", 10)));
    EXPECT_THAT(mServer.requestIds(), IsEmpty());

    mSelf.avatarId = CPlayerSimpleInfo::kCustomAvatar;
    auto again = show(new MenuAvatars(false, {}));
    // The stored number for an own picture is translated to the chooser's entry for it; no picture
    // has been prepared yet, so it is not ready.
    EXPECT_EQ(again->selected(), MenuAvatars::kCustomPicture);
    EXPECT_FALSE(again->customReady());
}

TEST_F(Profile, ABarKeepsAStubWhenEmptyAndIsNotClamped)
{
    // The second sprite of the item is the bar itself.
    const auto barWidth = [this](float fraction) {
        auto item = show(new ProgressItem({}, "", fraction));
        std::vector<engine::Sprite*> sprites = shown<engine::Sprite>(item.get());
        return sprites.at(1)->size().width;
    };
    const float full = barWidth(1);
    EXPECT_FLOAT_EQ(barWidth(0), 10);
    // The bar grows from a stub of 10 to its full width. With a full width of 110, one half would
    // give 100 / 2 + 10 = 60.
    EXPECT_FLOAT_EQ(barWidth(0.5f), (full - 10) / 2 + 10);
    EXPECT_GT(barWidth(1.5f), full);
}

TEST_F(Profile, ALikeOrAFriendRequestThatCannotBeSentShowsNoWait)
{
    const auto neighbour = mHub.players().getPlayerOrNew(kNeighbour);
    // A fresh card opens the profile without a request, so the first thing to fail on the cut line
    // is the tap.
    neighbour->fetchTime = velk::Clock::wallSeconds();
    MenuProfile::OpenMenuProfileOther(kNeighbour, true, {});
    wait(0.5f);
    mServer.hangUp();
    for (const char* key : {"Like", "AddFriends"}) {
        tapText(TextMng::get(key));
        EXPECT_FALSE(scene().waitLayer()->isVisible()) << key;
    }
}

// Real frames through the real default handler, into the hub and the current layer.

#include "Config/ChatFilter.h"
#include "Config/Const.h"
#include "Config/RemoteConfig.h"
#include "Data/AchieveConfig.h"
#include "Data/AchieveMng.h"
#include "Data/BagMng.h"
#include "Data/ChatMng.h"
#include "Data/CommonInfoMng.h"
#include "Data/FriendsMng.h"
#include "Data/LevelUpInfoMng.h"
#include "Data/MailMng.h"
#include "Data/PlayerCache.h"
#include "Data/Rooms.h"
#include "Data/ShopItemMng.h"
#include "Data/SignInData.h"
#include "Data/StateMng.h"
#include "Data/VipMng.h"
#include "HubLoaders.h"
#include "Protocol/CasinoMessages.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/ForestMessages.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/GiftMessages.h"
#include "Protocol/ItemMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/MailMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Protocol/StoreMessages.h"
#include "Requests/Send.h"
#include "engine/Audio.h"
#include "support/NextFrame.h"
#include "support/RecordingLayer.h"
#include "support/SceneFixture.h"
#include "velk/Format.h"

#include <limits>

using namespace testing;
using Requests::make;
using Texts = std::vector<std::string>;

namespace {

constexpr const char* kCollectSound = "sound_token_collect.mp3";
constexpr const char* kLevelUpSound = "sound_level_up.mp3";

// Writes every call it overrides into a list owned by the caller, which has to outlive the layer.
// Game events go to a list of their own, so they never appear in what tell returns and need a
// separate check.
class ListeningLayer : public RecordingLayer {
public:
    explicit ListeningLayer(Texts& heard) : RecordingLayer(heard), events(heard) {}

    void onUpdateMailState() override { events.push_back("mail"); }
    void onUpdateFriends() override { events.push_back("friends"); }
    void onOtherPlayerScoreChange() override { events.push_back("scores"); }
    void onGotItem(int id, int64_t count) override { events.push_back(velk::format("item %d x%ld", id, count)); }
    void onGameEvent(const std::string& name, int64_t value) override
    {
        gameEvents.push_back(name + " " + std::to_string(value));
    }
    void onOtherPlayerAction(int action, uint32_t uid, int vipLevel) override
    {
        events.push_back(velk::format("action %d of %u, VIP %d", action, uid, vipLevel));
    }

    Texts& events;
    Texts gameEvents;
};

class Notified : public SceneFixture {
protected:
    // The layer is made by its member initializer, which runs before this body, so it already
    // exists when the scene gets it.
    Notified() { scene().replaceGame(mLayer); }

    /// What the layer hears of the message, then the sounds that it starts.
    template <class Message>
    Texts tell(const auto&... fields)
    {
        // The list of sounds keeps growing, so only those beyond this count belong to the message.
        const size_t sounding = sounds().size();
        mServer.deliver(make<Message>(fields...));

        // Emptying the list here keeps one message's calls out of the next one's result. The layer
        // refers to the same vector and goes on writing into it.
        Texts heard = std::exchange(mEvents, {});
        const Texts files = sounds();
        heard.insert(heard.end(), files.begin() + sounding, files.end());
        return heard;
    }

    ListeningLayer* mLayer = new ListeningLayer(mEvents);
};

/// Before there is a game scene.
using NotifiedEarly = ClientFixture;

PlayerSimpleInfo card(uint32_t uid, const char* name, int64_t score = 0)
{
    // The level is fixed at 4, which is why the room actions below are expected to end in "VIP 4".
    PlayerSimpleInfo card{.playerId = uid, .vipLevel = 4, .score = score};
    card.nickname = name;
    return card;
}

} // namespace

// The shown score is the balance plus the variation: 5,000,000,000 - 30 = 4,999,999,970, which
// also needs more than 32 bits. With 1 in the last field the variation is dropped and exactly 700
// is shown.
TEST_F(Notified, TheScoreDropsItsVariationOnlyWhenTheBetsAreSettled)
{
    mSelf.setScoreVar(-30);
    EXPECT_THAT(tell<ntf_player_score_changed>(0, 5'000'000'000, 0), ElementsAre("score"));
    EXPECT_EQ(mSelf.getScoreShow(), 4'999'999'970);
    tell<ntf_player_score_changed>(0, 700, 1);
    EXPECT_EQ(mSelf.getScoreShow(), 700);
}

TEST_F(Notified, NoSpoiltFigureBecomesABalance)
{
    // What a spoilt line leaves in a figure: the limits of its type, and halves of them, as no balance can be.
    const int64_t spoilt[] = {-1, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                              int64_t{1} << 62, CRoomBase::kNoMaxScore};
    // Ann has to be in the cache beforehand, as a score list does not add players.
    const auto ann = mHub.players().getPlayerOrNew(42);
    // The tuple copies the figures at each call, so every comparison sees the state of that
    // moment.
    const auto holdsItsBalances = [&] { return std::tuple(mSelf.score, ann->score, ann->getScoreShow()); };
    mSelf.score = 700;
    ann->score = 300;
    // Each figure comes by four routes: the player's own notice, the room's score list, a change
    // of a player in the room, and the round's scores. None of them may touch a balance, and the
    // player's own notice must not reach the layer either.
    for (const int64_t figure : spoilt) {
        EXPECT_THAT(tell<ntf_player_score_changed>(0, figure, 0), IsEmpty()) << figure;
        tell<ntf_casino_score_list>(std::vector<CasinoScoreEntry>{{kSelfUid, figure}, {42, figure}});
        tell<ntf_casino_action>(ntf_casino_action::kChanged, card(42, "Ann", figure));
        tell<ntf_forest_party_score_list>(std::vector<RoundScoreEntry>{{.playerId = 42, .score = figure}});
        EXPECT_THAT(holdsItsBalances(), FieldsAre(700, 300, 300)) << figure;
    }
    // A flag that is neither of its two values spoils its notice.
    EXPECT_THAT(tell<ntf_player_score_changed>(0, 800, 2), IsEmpty());
    EXPECT_EQ(mSelf.score, 700);

    // The bound is exclusive: kNoMaxScore itself was refused above, and one less is the largest
    // balance accepted.
    const int64_t largest = CRoomBase::kNoMaxScore - 1;
    EXPECT_THAT(tell<ntf_player_score_changed>(0, largest, 1), ElementsAre("score"));
    EXPECT_EQ(mSelf.score, largest);
}

TEST_F(Notified, CountersAreStoredAndTheirGainsShown)
{
    mSelf.tickets = 10;
    // Going from 10 to 8 is a loss, which is stored but not announced as a find. Going back to 10
    // is shown as the difference, 2, and not as the new total.
    EXPECT_THAT(tell<ntf_attr_changed>(kItemTickets, 8), ElementsAre("info", "info"));
    EXPECT_THAT(tell<ntf_attr_changed>(kItemTickets, 10), ElementsAre("item 5 x2", "info", "info", kCollectSound));
    // The score is only announced by this notice, not stored: it is still 0 in the check further
    // down.
    EXPECT_THAT(tell<ntf_attr_changed>(kItemScore, 99), ElementsAre("info"));

    mSelf.keys = 3;
    tell<ntf_attr_changed>(kItemKey, 4);
    // The same total again is no gain, so only the first notice raises the key event.
    tell<ntf_attr_changed>(kItemKey, 4);
    EXPECT_THAT(mLayer->gameEvents, ElementsAre("got-key 1"));

    // A figure above 32 bits tells the widths apart. Experience and VIP experience keep it whole,
    // while achievement and joss points keep the low 32 bits, which are just the id: 4 and 8.
    for (const int id : {2, 3, 4, 8})
        tell<ntf_attr_changed>(id, (int64_t{1} << 32) + id);
    EXPECT_THAT(std::tie(mSelf.score, mSelf.exp, mSelf.vipExp, mSelf.achievementPoints, mSelf.jossPoints),
                FieldsAre(0, 4'294'967'298, 4'294'967'299, 4, 8));

    // A find of nothing is neither shown nor heard.
    EXPECT_THAT(tell<ntf_item_dropped>(ItemPair{70, 0}), IsEmpty());
    EXPECT_THAT(tell<ntf_item_dropped>(ItemPair{70, 3}), ElementsAre("item 70 x3", kCollectSound));
}

// Every counter starts with a figure of its own, so a value written to the wrong field or a reset
// to 0 would show in the comparison.
TEST_F(Notified, ASpoiltCounterKeepsItsFigureAndASpoiltFindShowsNothing)
{
    mSelf.exp = 1;
    mSelf.vipExp = 7'690;
    mSelf.achievementPoints = 4;
    mSelf.tickets = 10;
    mSelf.jossPoints = 9;
    mSelf.keys = 3;
    // A figure below 0 or at the mark; in a field of 32 bits, also one whose low bits are below 0.
    for (const int64_t spoilt : {int64_t{-1}, std::numeric_limits<int64_t>::min(), CRoomBase::kNoMaxScore}) {
        for (const int id : {2, 3, 4, 5, 7, 8})
            tell<ntf_attr_changed>(id, spoilt);
        // The level in this notice is 0, so only its experience could change anything, and that
        // has to pass the same guard.
        tell<ntf_level_up>(0, spoilt);
    }
    // The figure is 2,147,483,648, positive in 64 bits and within the guard, but it would become
    // -2,147,483,648 in a signed field of 32 bits. Experience and VIP experience are left out
    // because they hold 64 bits.
    for (const int id : {4, 5, 8})
        tell<ntf_attr_changed>(id, int64_t{0x8000'0000});
    EXPECT_THAT(std::tie(mSelf.exp, mSelf.vipExp, mSelf.achievementPoints, mSelf.tickets, mSelf.jossPoints, mSelf.keys),
                FieldsAre(1, 7'690, 4, 10, 9, 3u));
    EXPECT_THAT(mLayer->gameEvents, IsEmpty());
    EXPECT_THAT(tell<ntf_item_dropped>(ItemPair{70, -72'057'594'037'909'008}), IsEmpty());
}

TEST_F(Notified, ALevelUpTellsOfAGiftOnlyWhenOneWaitsAtThatLevel)
{
    mSelf.level = 1;
    // The flag is true where no gift waits any more: the rise to level 2 brings no mark and the
    // rise to level 3 does.
    mHub.levelUpInfo().gifts = {{1, false, {}}, {2, true, {}}, {3, false, {}}};
    // The player is at level 1 already, so this is no rise and only the figures are refreshed.
    EXPECT_THAT(tell<ntf_level_up>(1, 40), ElementsAre("info"));
    EXPECT_THAT(tell<ntf_level_up>(2, 0), Not(Contains("avatar mark")));
    EXPECT_THAT(tell<ntf_level_up>(3, 7), IsSupersetOf({"info", "avatar mark", kLevelUpSound}));
    EXPECT_THAT(std::tie(mSelf.level, mSelf.exp), FieldsAre(3, 7));
}

TEST_F(Notified, AVipLevelUpMarksItsRewardsAndTheNewAvatars)
{
    const std::vector<ItemPair> rewards = {{kItemScore, 500}, {70, 1}};
    // The level stays at 0, so the rewards that come along are ignored and nothing is marked as
    // new.
    EXPECT_THAT(tell<ntf_vip_level_up>(0, 50, rewards), ElementsAre("info"));
    EXPECT_FALSE(mHub.state().hasNewAvatar() || mHub.state().hasNewProp());

    EXPECT_THAT(tell<ntf_vip_level_up>(1, 600, rewards), IsSupersetOf({"info", "avatar mark", "bag", kLevelUpSound}));
    EXPECT_THAT(std::tie(mSelf.vipLevel, mSelf.vipExp), FieldsAre(1, 600));
    EXPECT_TRUE(mHub.state().hasNewAvatar());
    EXPECT_TRUE(mHub.state().checkIsNewProp(70));
    // A score among the rewards is no prop and gets no mark.
    EXPECT_FALSE(mHub.state().checkIsNewProp(kItemScore));
    // The notice only marks the rewards as new; it does not put them into the bag.
    EXPECT_THAT(mHub.bag().items, IsEmpty());
}

TEST_F(Notified, ASpoiltVipRiseTakesOnlyWhatPassesTheGuard)
{
    // The table decides which levels exist, so it has to be filled before the notices come.
    mHub.vip().levels = {{0, 90, {}}, {1, 750, {}}, {2, 3'000, {}}, {3, 7'500, {}}};
    mSelf.vipLevel = 1;
    mSelf.vipExp = 700;
    const std::vector<ItemPair> rewards = {{kItemScore, -72'057'594'037'909'008}, {70, 2}};
    // Level, experience and each reward are judged separately. Level 2 is in the table and is
    // taken, the negative experience leaves 700 in place, and of the rewards only item 70 is
    // shown.
    tell<ntf_vip_level_up>(2, std::numeric_limits<int64_t>::min() + 7'690, rewards);
    // The rise is read from the texts on the screen, which need some frames to appear.
    wait(0.5f);
    EXPECT_THAT(std::tie(mSelf.vipLevel, mSelf.vipExp), FieldsAre(2, 700));
    EXPECT_TRUE(showsText("Item x 2")) << PrintToString(shownTexts());
    EXPECT_THAT(shownTexts(), Not(Contains(HasSubstr("-"))));
    EXPECT_FALSE(mHub.state().checkIsNewProp(kItemScore));

    // A level that the table lacks is no rise, but the experience that passes is taken.
    EXPECT_THAT(tell<ntf_vip_level_up>(255, 3'090, rewards), ElementsAre("info"));
    EXPECT_THAT(std::tie(mSelf.vipLevel, mSelf.vipExp), FieldsAre(2, 3'090));
    // The other way round: the level is good and rises, while the experience stands at the mark
    // and is dropped, so 3,090 stays.
    EXPECT_THAT(tell<ntf_vip_level_up>(3, CRoomBase::kNoMaxScore, std::vector<ItemPair>{}),
                IsSupersetOf({"info", kLevelUpSound}));
    EXPECT_THAT(std::tie(mSelf.vipLevel, mSelf.vipExp), FieldsAre(3, 3'090));
}

TEST_F(Notified, TheMonthCardAndTheJossAreKeptCurrent)
{
    EXPECT_THAT(tell<res_get_month_card_info>(MonthCardInfo{1, 29, 3000, 100, {}}), ElementsAre("activity"));
    EXPECT_THAT(mHub.commonInfo(), FieldsAre(true, 29, 3000, 100, 0, 0));

    tell<ntf_pray_joss>(0, 0, 90);
    // The clock moves on so that a fetch time written again would differ from the first. The
    // second notice must change neither the wait of 90 seconds nor the time it counts from.
    mClock.advanceSeconds(5);
    tell<ntf_pray_joss>(1, 1, 0);
    EXPECT_THAT(std::tie(mSelf.prayerWaitSeconds, mSelf.fetchTime), FieldsAre(90, velk::ManualClock::kDefaultStart));
}

// A repeated notice neither adds a second entry nor calls the layer again, and the removal of
// somebody who is no friend is ignored.
TEST_F(Notified, FriendsAndRequestsAreListedOnce)
{
    using enum ntf_friend_modified::Change;
    EXPECT_THAT(tell<ntf_friend_modified>(kApplied, 42), ElementsAre("friends"));
    EXPECT_THAT(tell<ntf_friend_modified>(kApplied, 42), IsEmpty());
    EXPECT_THAT(mHub.friends(), FieldsAre(IsEmpty(), ElementsAre(42), 2, _));

    EXPECT_THAT(tell<ntf_friend_modified>(kAdded, 43), ElementsAre("friends"));
    EXPECT_THAT(tell<ntf_friend_modified>(kAdded, 43), IsEmpty());
    EXPECT_THAT(tell<ntf_friend_modified>(kRemoved, 44), IsEmpty());
    EXPECT_THAT(mHub.friends(), FieldsAre(ElementsAre(FieldsAre(43, true, 0)), ElementsAre(42), 3, _));

    // A real removal changes the list without a call to the layer.
    EXPECT_THAT(tell<ntf_friend_modified>(kRemoved, 43), IsEmpty());
    EXPECT_FALSE(mHub.friends().isMyFriend(43));
}

TEST_F(Notified, NewMailIsSortedIn)
{
    // Mail 2 comes last but belongs in the middle, so adding at either end would fail. The newest
    // stands first, with send times of 300, 200 and 100.
    for (const uint16_t id : {1, 3, 2}) {
        const MailSimpleInfo mail{.mailId = id, .sendTime = id * 100u};
        EXPECT_THAT(tell<ntf_new_mail>(mail), ElementsAre("info", "mail"));
    }
    const auto hasId = [](int id) { return Pointee(Field(&MailItemData::mailId, id)); };
    EXPECT_THAT(mHub.mail().mails(), ElementsAre(hasId(3), hasId(2), hasId(1)));
    mHub.mail().removeMailByMailId(2);
    EXPECT_THAT(mHub.mail().mails(), ElementsAre(hasId(3), hasId(1)));
}

// Follows one player through the room's notices and watches when the variation of -5 is kept and
// when it is dropped.
TEST_F(Notified, RoomNewsReachesTheCacheAndTheLayer)
{
    using enum ntf_casino_action::Action;
    const auto ann = mHub.players().getPlayerOrNew(42);
    ann->setScoreVar(-5);
    // Entering the room drops the variation, so 100 is shown and not 95.
    EXPECT_THAT(tell<ntf_casino_action>(kEntered, card(42, "Ann", 100)), ElementsAre("action 1 of 42, VIP 4"));
    EXPECT_EQ(ann->getScoreShow(), 100);

    ann->setScoreVar(-5);
    // A change keeps the variation, 200 - 5 = 195. When the name differs as well, the layer is
    // told action 0 in place of 3.
    EXPECT_THAT(tell<ntf_casino_action>(kChanged, card(42, "Ann", 200)), ElementsAre("action 3 of 42, VIP 4"));
    EXPECT_THAT(tell<ntf_casino_action>(kChanged, card(42, "Anna", 200)), ElementsAre("action 0 of 42, VIP 4"));
    EXPECT_EQ(ann->getScoreShow(), 195);
    // An action without a known meaning still reaches the layer with its number.
    EXPECT_THAT(tell<ntf_casino_action>(9, card(43, "Bob")), ElementsAre("action 9 of 43, VIP 4"));

    // The list settles the scores: Ann shows 300, not 295, and the entry under the player's own id
    // goes to the own balance. Player 43 is not cached, so that entry is passed over and creates
    // nobody.
    const std::vector<CasinoScoreEntry> scores = {{43, 1}, {42, 300}, {kSelfUid, 900}};
    EXPECT_THAT(tell<ntf_casino_score_list>(scores), ElementsAre("scores"));
    EXPECT_THAT(std::pair(ann->getScoreShow(), mSelf.score), Pair(300, 900));
    EXPECT_FALSE(mHub.players().getPlayer(43));
}

TEST_F(Notified, ChatIsFilteredAndFiledByChannelWhileItIsOn)
{
    std::vector<char> words = {'d', 'a', 'r', 'n', '.', '.', '\n'};
    // The filter is not given the list as plain text: Decoder runs over it first, in place, and
    // the masked word below shows that the filter can read the result.
    Const::Decoder(words.data(), words.size());
    ChatFilter::Get()->initialize(words);
    // One round of four messages: a line for the world, a line on a channel that is not known, a
    // red envelope and a marquee. It is sent once with the chat off and once with it on.
    const auto talk = [&] {
        tell<ntf_chat>(kChannelWorld, 42, 6, 2, 3, "Ann", "Oslo", "darn it");
        tell<ntf_chat>(9, 2, 6, 2, 3, "Impostor", "", "hi");
        tell<ntf_red_envelope>(kChannelLocal, kEnvelopeVip, 5, 77, card(43, "Bob"));
        tell<ntf_marquee_msg>(8, 0, "darn");
    };
    using enum ChatMsgItem::Kind;
    const auto& [world, local] = mHub.chat().caches;

    talk();
    // With the chat off only the marquee is filed, in the world's cache. Its text is not filtered,
    // so "darn" stands there in full.
    ASSERT_THAT(std::pair(world.size(), local.size()), Pair(1, 0));
    EXPECT_THAT(*world.getNtf(0), FieldsAre(1, velk::ManualClock::kDefaultStart, "darn", Marquee, 0, 0, 8));

    RemoteConfig::Get()->chat_use = true;
    talk();
    // The second round adds a line and a marquee to the world, 1 + 2 = 3, and two entries to the
    // local cache.
    ASSERT_THAT(std::pair(world.size(), local.size()), Pair(3, 2));
    EXPECT_THAT(*world.getNtf(1), FieldsAre(42, _, "**** it", Chat, 0, 0, 0));
    // The unknown channel falls to the local cache, and the line is filed under id 0 although the
    // message named player 2.
    EXPECT_THAT(*local.getNtf(0), FieldsAre(0, _, "hi", Chat, 0, 0, 0));
    EXPECT_THAT(*local.getNtf(1), FieldsAre(43, _, TextMng::get("EnvelopeCall"), RedEnvelope, 2, 5, 77));

    // A chat line also brings its sender's data, which is written to the player cache.
    const auto ann = mHub.players().getPlayer(42);
    EXPECT_THAT(std::tie(ann->getName(), ann->avatarId, ann->customAvatarVersion, ann->vipLevel, ann->address),
                FieldsAre(EndsWith("Ann"), 6, 2, 3, "Oslo"));
    EXPECT_THAT(mHub.players().getPlayer(43)->getName(), EndsWith("Bob"));
    EXPECT_EQ(mHub.players().getPlayer(2)->getName(), "******");
}

TEST_F(Notified, AChatLineOfBrokenBytesKeepsTheCharactersAfterThem)
{
    RemoteConfig::Get()->chat_use = true;
    // The three bytes begin a character of four. They become one replacement mark, and the space
    // after them must not be swallowed as the missing fourth byte.
    tell<ntf_chat>(kChannelWorld, 42, 6, 2, 3, "Ann", "Oslo", "cut \xf0\x9f\x91 won");
    // Each beginning is cut off by the next one, so there are three marks, not one for the whole
    // run and not one for each byte.
    tell<ntf_chat>(kChannelWorld, 42, 6, 2, 3, "Ann", "Oslo", "\xf0\x9f\x98\xf0\x9f\x98\xf0\x9f\x98");
    const auto& world = mHub.chat().caches.front();
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world.getNtf(0)->text, "cut \ufffd won");
    EXPECT_EQ(world.getNtf(1)->text, "\ufffd\ufffd\ufffd");
}

TEST_F(Notified, TopNoticesStayWellFormedWhateverTheName)
{
    // Kind 1 names an achievement by the numbers 2 and 6, and the entry with id 2 has to be loaded
    // for it.
    AchieveConfig::Get()->load(R"([{"id":2,"open":true,"catalog":"","achieves":[]}])");
    // The quotes, braces and backslash would break a JSON text if put in raw, and %s would be read
    // as a placeholder if the name were used as a format.
    const std::string name = R"(A"},{"t":"\%s)";

    // Too few arguments for kinds 1 and 4, and kinds 0 and 8 on either side of the valid 1 to 7:
    // none may leave a text.
    for (const auto& [kind, arguments] : {std::pair<int, Texts>{1, {"2", "6"}}, {4, {}}, {0, {name}}, {8, {name}}})
        EXPECT_THAT(tell<ntf_top>(kind, arguments), IsEmpty());
    EXPECT_THAT(mHub.topTexts, IsEmpty());

    for (const int language : {TextMng::kChinese, TextMng::kEnglish}) {
        TextMng::getShared()->setLangIndex(language);
        EXPECT_THAT(tell<ntf_top>(1, Texts{"2", "6", name}), ElementsAre("avatar mark"));
        for (int kind = 2; kind <= 7; ++kind)
            tell<ntf_top>(kind, Texts{name});
        ASSERT_EQ(mHub.topTexts.size(), 7u);

        for (int kind = 1; kind <= 7; ++kind) {
            const ChatMsgItem document{.text = mHub.topTexts[kind - 1], .kind = ChatMsgItem::Kind::Marquee};
            // The text shown differs from the stored document only if the document could be read.
            // The name then has to come back unchanged, except in kinds 2 and 3, which do not show
            // it.
            EXPECT_NE(document.getMsgText(), document.text);
            EXPECT_EQ(document.getMsgText().find(name) != std::string::npos, kind != 2 && kind != 3) << document.text;
        }
        // The next language counts to seven again and finds its texts by kind - 1, so it needs an
        // empty list.
        mHub.topTexts.clear();
    }
    EXPECT_TRUE(mHub.achievements().getAchieveNew(2, 6));
}

TEST_F(Notified, AMessageBoxOpensInTheScene)
{
    tell<ntf_message_box>("Title", "Hello");
    wait(1);
    EXPECT_THAT(shownTexts(), IsSupersetOf(Texts{"Title", "Hello", TextMng::get("OK")}));
    // With a scene to draw in, the platform's own alert is not used.
    EXPECT_THAT(mJava.alerts(), IsEmpty());
}

TEST_F(Notified, AnInterruptCanOfferARestart)
{
    tell<ntf_interrupt_client>(ntf_interrupt_client::kOffersRestart, "Kicked");
    ASSERT_THAT(mJava.alerts(), ElementsAre(IsSupersetOf(Texts{"Kicked", TextMng::get("Restart")})));
    // The message alone does not end the connection; that waits for the player's answer.
    EXPECT_TRUE(mHub.connected);

    Zorv::Callbacks::OnAlertCallBack(0);
    // The answer comes through the platform's callback, and its effect is looked for after a frame
    // has run.
    nextFrame();
    EXPECT_FALSE(mHub.connected);
    EXPECT_FALSE(Client::Get()->isStarted());
}

// The same notices without a layer: the hub still has to take every figure, and no sound may
// start.
TEST_F(NotifiedEarly, TheDataChangesAndNothingIsShown)
{
    mServer.deliver(make<ntf_level_up>(5, 1));
    mServer.deliver(make<ntf_vip_level_up>(2, 1, std::vector<ItemPair>()));
    mServer.deliver(make<ntf_attr_changed>(kItemTickets, 3));
    mServer.deliver(make<ntf_attr_changed>(kItemKey, 1));
    mServer.deliver(make<ntf_marquee_msg>(0, 0, "news"));
    // Even an empty list has to be handled when there is no layer to tell.
    mServer.deliver(res_gift_list());
    mServer.deliver(make<ntf_player_score_changed>(0, 700, 1));
    EXPECT_THAT(std::tie(mSelf.level, mSelf.vipLevel, mSelf.tickets, mSelf.keys, mSelf.score),
                FieldsAre(5, 2, 3, 1, 700));
    EXPECT_EQ(mHub.chat().caches[ChatMng::kWorld].size(), 1u);
    EXPECT_THAT(engine::audio::sounding(), IsEmpty());

    mServer.deliver(make<ntf_message_box>("Title", "Hello"));
    // With no scene to hold a box, the text goes to the platform's alert instead.
    EXPECT_THAT(mJava.alerts(), ElementsAre(IsSupersetOf({"Title", "Hello"})));
}

// The balance is settled while no layer is present. The variation has to go all the same, or the
// next screen would show 770 in place of 800.
TEST_F(Notified, AScoreThatComesBetweenTwoScreensIsShownByTheNext)
{
    scene().replaceGame(nullptr);
    mSelf.setScoreVar(-30);
    mServer.deliver(make<ntf_player_score_changed>(0, 800, 1));
    EXPECT_EQ(mSelf.getScoreShow(), 800);

    Texts heard;
    scene().replaceGame(new ListeningLayer(heard));
    mServer.deliver(make<ntf_player_score_changed>(0, 900, 0));
    EXPECT_THAT(heard, ElementsAre("score"));
    EXPECT_EQ(mSelf.getScoreShow(), 900);
}

TEST_F(NotifiedEarly, ABrokenFrameIsDroppedAndTheNextOneHandled)
{
    ntf_new_mail mail;
    FakeServer::Frame frame = FakeServer::frameOf(mail);
    frame.pop_back();
    // The length in the first byte is lowered along with the body, so the frame arrives complete
    // and the next one is still found. Only reading the message fails, one byte short.
    --frame[0];

    internal::CaptureStdout();
    mServer.pushFrame(frame);
    // The id is sent low byte first: 999 is 231 + 3 * 256.
    mServer.pushFrame({kFrameHeaderSize, 0, 999 % 256, 999 / 256});
    mServer.push(res_heartbeat());
    mServer.deliver(make<ntf_level_up>(5, 1));

    // Only the unknown id is printed. The message that could not be read raises an alert with its
    // own id, 660, and the level from the last frame shows that handling went on.
    EXPECT_EQ(internal::GetCapturedStdout(), "unknown msg response id!999\n");
    EXPECT_THAT(mJava.alerts(), ElementsAre(Contains("Msg Error:660")));
    EXPECT_EQ(mHub.mail().size(), 0u);
    EXPECT_EQ(mSelf.level, 5);
}

TEST_F(NotifiedEarly, AChangeOfActivityReloadsTheCalendarAndTheShop)
{
    const std::vector<StoreItem> packs = {{.shopIndex = 1}, {.shopIndex = 2}};
    VipStoreItem vipPack{.pack = {.shopIndex = 9}};
    // Two bonuses in one pack: 500 at level 9 is valid, while the one at level 8 is beyond any
    // balance and is taken as 0.
    vipPack.amountByVipLevel[9] = 500;
    vipPack.amountByVipLevel[8] = std::numeric_limits<int64_t>::max();
    SignInClientInfo day{.doubleVipLevel = 3};
    day.rewards[0] = {kItemScore, 100};
    // Stale entries, which the reply has to replace and not extend: one pack is left at the end.
    mHub.shop().vipStoreList.resize(3);

    mServer.deliver(ntf_activity_status_changed());
    // The calendar and the first shop list are asked for at once. The other two shop requests, 624
    // and 626, each wait for the reply before them, which is why they are missing here.
    EXPECT_THAT(mServer.requestIds(), ElementsAre(310, 600));
    mServer.deliver(make<res_sign_in_info>(4, 0, std::vector{day}));
    // One tip for two packs: the second pack gets an empty tip.
    mServer.deliver(make<res_store_items>(packs, Texts{"best"}));
    // Three flags and three tips for two packs. The packs set the length, so the third of each is
    // ignored.
    mServer.deliver(make<res_newbie_store_items>(std::vector<uint8_t>{1, 0, 1}, packs, Texts{"a", "b", "c"}, 60));
    mServer.deliver(make<res_vip_store_items>(std::vector<uint8_t>{1}, std::vector{vipPack}, Texts{"unused"}));
    EXPECT_THAT(mServer.requestIds(), ElementsAre(310, 600, 624, 626));

    EXPECT_THAT(std::tie(mHub.signInDay, mHub.canSignIn), FieldsAre(4, true));
    // The day's first reward is set and the others are left empty, and only the set one is listed.
    EXPECT_THAT(mHub.signInDays(), ElementsAre(FieldsAre(0, 3, ElementsAre(CItemPair{1, 100}))));
    const auto pack = [](const char* tip, bool bought) {
        return AllOf(Field(&CShopData::tip, tip), Field(&CShopData::bought, bought));
    };
    EXPECT_THAT(mHub.shop().storeList, ElementsAre(pack("best", false), pack("", false)));
    EXPECT_THAT(mHub.shop().newbieList, ElementsAre(pack("a", true), pack("b", false)));
    EXPECT_EQ(mHub.shop().getNewbieRest(), 60);
    // The flag marks the VIP pack as bought, but the tip sent with it is not used.
    ASSERT_THAT(mHub.shop().vipStoreList, ElementsAre(pack("", true)));
    EXPECT_EQ(mHub.shop().vipStoreList[0].amountByVipLevel.at(9), 500);
    EXPECT_EQ(mHub.shop().vipStoreList[0].amountByVipLevel.at(8), 0) << "a spoilt bonus adds nothing";
}

TEST_F(NotifiedEarly, TheShopsChainEndsAtAReplyThatDoesNotParse)
{
    int done = 0;
    HubLoaders::LoadShopInfo([&] { ++done; });
    mServer.deliver(res_store_items());
    // A frame of five bytes with id 625, the answer to request 624. Its single byte of body is not
    // enough to be read.
    mServer.pushFrame({kFrameHeaderSize + 1, 0, 625 % 256, 625 / 256, 0});
    mServer.dispatch();
    // The third request is never sent, and the callback is not run, because it is due only after
    // the last reply.
    EXPECT_THAT(mServer.requestIds(), ElementsAre(600, 624));
    EXPECT_EQ(done, 0);

    HubLoaders::LoadShopInfo([&] { ++done; });
    mServer.deliver(res_store_items());
    mServer.deliver(res_newbie_store_items());
    mServer.deliver(res_vip_store_items());
    // The new chain completes and runs its own callback once. The callback of the broken chain
    // does not follow later, or the count would be 2.
    EXPECT_EQ(done, 1);
}

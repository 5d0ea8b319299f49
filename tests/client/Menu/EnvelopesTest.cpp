/*
 * Checks the dialogs for sending and grabbing envelopes, together with the record the hub keeps of
 * each envelope. The fixture fills the amounts for two of the kinds, so tiles without an amount
 * can be tested as well. Sending is followed from the choice of a tile to the request. Grabbing
 * starts when its dialog is opened: the VIP level and the record decide whether a request goes
 * out, and the reply then sets the dialog's state and the record. The record outlives the dialog,
 * which is why a test has to clear it before grabbing the same envelope again.
 */
#include "Data/RedPkgMng.h"
#include "Menu/MenuGrabEnvelop.h"
#include "Menu/MenuSendEnvelop.h"
#include "Menu/RedPkg.h"
#include "Protocol/ChatMessages.h"
#include "support/FakeServer.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

constexpr uint64_t kEnvelope = 1'000'007;

class Envelopes : public SceneFixture {
protected:
    Envelopes()
    {
        // Three common amounts and one VIP amount; the tycoon kind is left empty on purpose, so
        // that its tiles show 0.
        mHub.redPkgs().getConfigsJustForLoad(kEnvelopeCommon) = {{.score = 10}, {.score = 20}, {.score = 30}};
        mHub.redPkgs().getConfigsJustForLoad(kEnvelopeVip) = {{.score = 40}};
    }

    // Returns a reference, so a test can also reset the hub's record by assigning to it.
    CRedPkgRecord& record() { return mHub.redPkgs().getRecord(kEnvelope); }

    FakeServer mServer;
};

} // namespace

TEST_F(Envelopes, AnAmountStaysInsideTheWellAtItsTilesFoot)
{
    // The well leaves 12 of the tile's 160 free on either side.
    constexpr float kWellInset = 12;
    for (const int64_t amount : {10'000, 100'000, 10'000'000}) {
        auto tile = show(new RedPkg(amount, {}));
        // The tile's first sprite is its ground. With 12 kept free on both sides of 160, the label
        // has 136 to fit in.
        const engine::Rect box = shown<engine::Label>(tile.get()).front()->worldBox();
        const engine::Rect ground = shown<engine::Sprite>(tile.get()).front()->worldBox();
        EXPECT_GE(box.x, ground.x + kWellInset) << amount;
        EXPECT_LE(box.maxX(), ground.maxX() - kWellInset) << amount;
        tile->removeFromParent();
    }
}

TEST_F(Envelopes, AKindShowsItsAmountsAndTakesTheChoiceBack)
{
    auto dialog = show(new MenuSendEnvelop);
    EXPECT_TRUE(showsText(TextMng::getFmt("Score_L", 30LL)));
    dialog->selectIndex(3);
    EXPECT_EQ(dialog->selected(), 3);
    dialog->switchEnvelopType(kEnvelopeVip);
    // 0 means that nothing is chosen. Keeping 3 would point past the single VIP amount.
    EXPECT_EQ(dialog->selected(), 0);
    EXPECT_TRUE(showsText(TextMng::getFmt("Score_L", 40LL)));
    // Of the three tiles one has a VIP amount and two show 0; for the empty kind it is all three.
    EXPECT_EQ(std::ranges::count(shownTexts(), TextMng::getFmt("Score_L", 0LL)), 2) << "tiles beyond the table";
    dialog->switchEnvelopType(kEnvelopeTycoon);
    EXPECT_EQ(std::ranges::count(shownTexts(), TextMng::getFmt("Score_L", 0LL)), 3);

    dialog->switchEnvelopType(kEnvelopeCommon);
    dialog->selectIndex(2);
    wait(1);
    tapText(TextMng::get("Send"));
    const req_red_envelope sent = mServer.take<req_red_envelope>();
    EXPECT_EQ(sent.kind, kEnvelopeCommon);
    EXPECT_EQ(sent.choice, 2);
    EXPECT_EQ(sent.channel, kChannelWorld);
}

TEST_F(Envelopes, ARefusalSaysTheServersWordsElseItsCode)
{
    const struct {
        uint8_t result;
        std::string text;
        std::string shown;
    } cases[] = {
        {res_red_envelope::kSendLimit, "", TextMng::get("SendEnvelopeSendLimit")},
        {res_red_envelope::kSendLimit, "Not today", "Not today"},
        {res_red_envelope::kNotEnoughScore, "", TextMng::get("SendEnvelopeNoScore")},
        {1, "", TextMng::getFmt("MenuSendEnvelopeFailed_D", 1)},
    };
    for (const auto& c : cases) {
        res_red_envelope reply;
        reply.result = c.result;
        reply.text = c.text;
        EXPECT_EQ(MenuSendEnvelop::refusalText(reply), c.shown) << int(c.result);
    }
}

TEST_F(Envelopes, EachGrabResultLeavesItsStateAndMarksTheEnvelopeTried)
{
    const struct {
        uint8_t result;
        MenuGrabEnvelop::State state;
        bool asksForTheList;
    } cases[] = {
        {kResultOk, MenuGrabEnvelop::kGrabbed, true},
        {res_grab_red_envelope::kNoneLeft, MenuGrabEnvelop::kNoneLeft, true},
        {res_grab_red_envelope::kNothingGrabbed, MenuGrabEnvelop::kNoneLeft, true},
        {res_grab_red_envelope::kGrabLimit, MenuGrabEnvelop::kGrabLimit, false},
        {res_grab_red_envelope::kVipTooLow, MenuGrabEnvelop::kVipTooLow, false},
        {res_grab_red_envelope::kAlreadyGrabbed, MenuGrabEnvelop::kTriedBefore, false},
    };
    for (const auto& c : cases) {
        // Without a fresh record the second case would find the envelope already tried and send no
        // grab.
        record() = {};
        mServer.forgetRequests();
        auto dialog = show(new MenuGrabEnvelop(kEnvelope, 0));
        EXPECT_EQ(mServer.take<req_grab_red_envelope>().envelopeId, kEnvelope);
        res_grab_red_envelope reply;
        reply.result = c.result;
        // The amount is filled in for refusals too, so the check after the loop proves that a
        // refused grab does not record it.
        reply.amount = 77;
        mServer.push(reply);
        wait(0.3f);
        EXPECT_EQ(dialog->state(), c.state) << int(c.result);
        EXPECT_NE(record().grabTime, 0) << int(c.result);
        // The list of grabbers is fetched after a win and when nothing is left, but not after the
        // other refusals.
        EXPECT_EQ(std::ranges::count(mServer.requestIds(), req_grabber_list::kId), c.asksForTheList ? 1 : 0);
        dialog->removeFromParent();
        wait(0.1f);
    }
    EXPECT_EQ(record().myAmount, 0) << "the last grab won nothing";
}

TEST_F(Envelopes, ATriedEnvelopeOrOneBeyondTheVipLevelIsNotGrabbed)
{
    mSelf.vipLevel = 1;
    auto high = show(new MenuGrabEnvelop(kEnvelope, 2));
    EXPECT_EQ(high->state(), MenuGrabEnvelop::kVipTooLow);
    EXPECT_NE(record().grabTime, 0) << "a low level counts as a try";
    EXPECT_THAT(mServer.requestIds(),
                AllOf(Contains(req_grabber_list::kId), Not(Contains(req_grab_red_envelope::kId))));
    res_grabber_list list;
    // Marks the list as final, which spares the second dialog from fetching it.
    list.state = 1;
    mServer.push(list);
    wait(0.3f);
    high->removeFromParent();

    // The level now suffices, so it is the earlier try alone that prevents the grab.
    mSelf.vipLevel = 2;
    mServer.forgetRequests();
    auto again = show(new MenuGrabEnvelop(kEnvelope, 2));
    EXPECT_EQ(again->state(), MenuGrabEnvelop::kTriedBefore);
    EXPECT_THAT(mServer.requestIds(),
                AllOf(Not(Contains(req_grabber_list::kId)), Not(Contains(req_grab_red_envelope::kId))))
        << "a final list is not fetched again";
    EXPECT_TRUE(showsText(TextMng::get("MenuGrabEnvelopeGrabbed")));
}

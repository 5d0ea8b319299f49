/*
 * These tests drive the prize store, its exchange history and the personal data form, partly
 * through their static checks and partly as shown dialogs. A dialog sends its request to a fake
 * server, the test takes that request, pushes an answer and waits for the scene to run. The
 * results are then read from the dialog, the hub and the texts on the screen. A dialog has to be
 * shown before its request is taken.
 */
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/TicketsMng.h"
#include "Menu/MenuPersonalInfo.h"
#include "Menu/MenuTickk.h"
#include "Menu/MenuTickkHistory.h"
#include "Menu/TickkNode.h"
#include "Protocol/TicketMessages.h"
#include "support/FakeServer.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

// A null refusal stands for an exchange that may go ahead. It gets a word of its own here because
// a std::string must not be built from a null pointer.
std::string of(const char* refusal)
{
    return refusal ? refusal : "exchanged";
}

class Tickets : public SceneFixture {
protected:
    // Call this after the store is shown, since it first takes the request for the list. The
    // prizes cost 10, 20, 30 and 40 tickets.
    void listPrizes()
    {
        mServer.take<req_ticket_store_list>();
        res_ticket_store_list list;
        for (uint16_t id = 1; id <= 4; ++id)
            list.prizes.push_back({.itemId = id, .ticketsNeeded = 10u * id, .stock = 5});
        mServer.push(list);
        wait(0.3f);
    }

    FakeServer mServer;
};

} // namespace

// Each row passes the checks before the one it names and fails it. The first row would fail all
// four and still reports the stock, which fixes the order. A balance equal to the price is enough:
// 50 passes where 49 does not. The last row keeps the comparison signed, as -1 turned unsigned
// would exceed any price.
TEST(MenuTickk, ChecksTheStockThenTheVipLevelThenTheTicketsThenTheDelivery)
{
    const CTicketsUse prize{.itemId = 1, .vipLevelNeeded = 2, .ticketsNeeded = 50, .stock = 3};
    CTicketsUse soldOut = prize;
    soldOut.stock = 0;
    const struct {
        const CTicketsUse& prize;
        int vipLevel;
        int tickets;
        bool delivery;
        std::string refusal;
    } cases[] = {
        {soldOut, 0, 0, false, "MenuTickkNoStock"},
        {prize, 1, 0, false, "MenuTickkLessVip_D"},
        {prize, 2, 49, false, "MenuTickkNoEnoughTicket"},
        {prize, 2, 50, false, "YouNeedToFillInYourPersonalInformation"},
        {prize, 2, 50, true, "exchanged"},
        {prize, 9, -1, true, "MenuTickkNoEnoughTicket"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(of(MenuTickk::refusalOf(c.prize, c.vipLevel, c.tickets, c.delivery)), c.refusal)
            << c.vipLevel << " " << c.tickets << " " << c.delivery;
}

TEST_F(Tickets, TheGridTakesTapsAgainWhenTheWaitEndsWhateverTheAnswer)
{
    // The data and the 100 tickets let both taps pass the store's own checks, so that a request is
    // really sent.
    mHub.personalData() = {"Lin", "13800138000", "Road"};
    mSelf.tickets = 100;
    auto store = show(new MenuTickk({}, false));
    listPrizes();
    ASSERT_THAT(store->cells(), SizeIs(4));

    store->onTap(store->cells()[0]->position() + ccex::P::middle(-518, -239));
    EXPECT_EQ(mServer.take<req_exchange_tickets>().itemId, 1);
    EXPECT_FALSE(store->takesTaps());
    // An answer that does not parse ends the wait, and nothing else.
    mServer.pushFrame({4, 0, 0x24, 0x03});
    wait(0.6f);
    EXPECT_TRUE(store->takesTaps());

    store->onTap(store->cells()[1]->position() + ccex::P::middle(-518, -239));
    EXPECT_EQ(mServer.take<req_exchange_tickets>().itemId, 2);
    mServer.push(res_exchange_tickets{});
    wait(0.6f);
    EXPECT_TRUE(store->takesTaps());
    EXPECT_TRUE(showsText(TextMng::get("MenuExchangeExchangeOK")));
}

// Three parts of three rows make nine, in the dialog and in the hub alike. The second dialog
// starts the history afresh, so an empty list at the end shows both that the nine old rows went
// and that the late part was not added.
TEST_F(Tickets, TheHistoryTakesEveryPartAndNoneAfterItHasClosed)
{
    auto history = show(new MenuTickkHistory);
    mServer.take<req_get_tickets_history>();
    for (uint8_t last : {0, 0, 1}) {
        res_get_tickets_history part;
        part.last = last;
        part.history.resize(3);
        part.history[0].state = TicketHistoryItem::kIssued;
        mServer.push(part);
    }
    wait(1);
    EXPECT_EQ(history->rowCount(), 9u);
    EXPECT_THAT(mHub.tickets().history, SizeIs(9));

    auto late = show(new MenuTickkHistory);
    mServer.take<req_get_tickets_history>();
    // The request is already out when the dialog goes, so its answer arrives with no dialog to
    // take it.
    late->removeFromParent();
    wait(0.1f);
    res_get_tickets_history part;
    part.last = 1;
    part.history.resize(2);
    mServer.push(part);
    wait(0.5f);
    EXPECT_THAT(mHub.tickets().history, IsEmpty()) << "the closed dialog's handler went with it";
}

TEST(MenuPersonalInfo, APhoneIsElevenDigitsFromAOne)
{
    const struct {
        const char* phone;
        bool valid;
    } cases[] = {
        {"13800138000", true}, {"1380013800", false}, {"138001380001", false}, {"23800138000", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(MenuPersonalInfo::isPhoneNumber(c.phone), c.valid) << c.phone;

    // An empty field is reported before anything else, then data equal to the stored data, then a
    // bad phone. A null refusal means that the data may be sent.
    const MyPersonalData stored{"Lin", "13800138000", "Road"};
    const struct {
        MyPersonalData edited;
        std::string refusal;
    } commits[] = {
        {{"", "13800138000", "Road"}, "PersonalInformationCannotBeEmpty"},
        {stored, "CurrentlyThereIsNoAnyChanges"},
        {{"Lin", "1380013800", "Road"}, "PleaseEnterYourRealPhoneNumber"},
        {{"Lin", "13900139000", "Road"}, "sent"},
    };
    for (const auto& c : commits) {
        const char* refusal = MenuPersonalInfo::refusalOf(c.edited, stored);
        EXPECT_EQ(refusal ? refusal : "sent", c.refusal) << c.edited.phone;
    }
}

TEST_F(Tickets, TheFormKeepsThePhonesDigitsAndRefusesWhatIsTooLong)
{
    auto form = show(new MenuPersonalInfo);
    form->setPhone("138-0013-8000");
    EXPECT_EQ(form->edited().phone, "13800138000");
    form->setAddress("88 Harbour Road");
    // An overlong text is refused whole, not cut, so the address entered before it stays.
    form->setAddress(std::string(1000, 'a'));
    EXPECT_EQ(form->edited().address, "88 Harbour Road");
    // One character past the limit is the shortest name that has to be refused.
    form->setName(std::string(MenuPersonalInfo::kLongestName + 1, 'n'));
    EXPECT_EQ(form->edited().name, "");
    EXPECT_TRUE(showsText(TextMng::getFmt("PersonalInfoTooLong_D", int(MenuPersonalInfo::kLongestName))));
}

TEST_F(Tickets, TheFormsCaptionsStandClearOfTheirValuesInEitherLanguage)
{
    DataMng::Get()->personalData() = {"Lin", "13800138000", "Road"};
    for (const int language : {TextMng::kChinese, TextMng::kEnglish}) {
        TextMng::getShared()->setLangIndex(language);
        auto form = show(new MenuPersonalInfo);
        wait(0.5f);
        // The lowest of each text: the title reads as the address's caption.
        const auto boxOf = [](const std::string& text) {
            // The lowest label has the smallest y. The start value lies above any label, so the
            // first match replaces it.
            engine::Rect lowest{0, 1e6f, 0, 0};
            for (const engine::TextNode* label : shown<engine::TextNode>())
                if (label->text() == text && label->worldBox().y < lowest.y)
                    lowest = label->worldBox();
            return lowest;
        };
        EXPECT_LT(boxOf(TextMng::get("Name")).maxX(), boxOf("Lin").x) << language;
        EXPECT_LT(boxOf(TextMng::get("Phone")).maxX(), boxOf("13800138000").x) << language;
        EXPECT_LT(boxOf(TextMng::get("Adress")).maxX(), boxOf("Road").x) << language;
        // Without this the labels of the first language would still be found in the second round.
        form->removeFromParent();
    }
}

/*
 * Drives the mail list, the mail page and the letter editor through a fake server and checks what
 * is on the screen. A case fills the mail store directly or by a pushed reply, shows a dialog,
 * waits until it has settled, taps it by its visible text and then compares the store with the
 * shown texts. Requests are taken from the server before the answer is pushed, so an answer
 * follows the question it belongs to. The store belongs to the hub, not to the dialogs, and a loop
 * that adds the same id again must reset it first.
 */
#include "Config/TextMng.h"
#include "Data/MailMng.h"
#include "Menu/MenuLetter.h"
#include "Menu/MenuMail.h"
#include "Menu/MenuMailDetail.h"
#include "Menu/MenuMailListItem.h"
#include "Protocol/MailMessages.h"
#include "Requests/Send.h"
#include "WaitLayer.h"
#include "support/FakeServer.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

// A sender other than 0; the cases use uid 0 for mail that does not come from a player.
constexpr uint32_t kWriter = 5000;

class Mail : public SceneFixture {
protected:
    // The id doubles as the time and decides the permanent mark, so a case picks both by its
    // number. The returned reference points to the stored mail, which lets a case add the text or
    // the sender's name afterwards. Nothing is sorted here; cases that need the order call sort
    // themselves.
    MailItemData& addMail(int id, uint32_t sender, bool gift)
    {
        MailItemData& mail = *mHub.mail().addMail();
        mail.mailId = id;
        mail.title = "Mail " + std::to_string(id);
        mail.sender = sender;
        mail.hasAttachment = gift;
        mail.permanent = id >= MailSimpleInfo::kFirstPermanentId;
        mail.time = id;
        return mail;
    }

    // Counts the visible labels with the delete caption, so 0 means that no row offers the button.
    size_t deleteButtons() const
    {
        const Texts texts = shownTexts();
        return size_t(std::ranges::count(texts, TextMng::get("DeleteMail")));
    }

    FakeServer mServer;
};

} // namespace

TEST_F(Mail, OnlyAMailWithoutAGiftBelowThePermanentIdsCanBeDeleted)
{
    // The first two cases fail for one reason each: 10000 has no gift but is permanent, 12 is not
    // permanent but carries a gift. The last two show that the sender plays no part, since 0 and a
    // player give the same result.
    const struct {
        int id;
        uint32_t sender;
        bool gift;
        bool deletable;
    } cases[] = {
        {10000, 0, false, false}, {12, kWriter, true, false}, {11, 0, false, true}, {10, kWriter, false, true}};
    for (const auto& c : cases) {
        addMail(c.id, c.sender, c.gift);
        auto row = show(new MenuMailListItem(c.id, {}));
        EXPECT_EQ(deleteButtons(), c.deletable ? 1u : 0u) << c.id;
        // The row must go before the next case, or its button would be counted with the next one.
        row->removeFromParent();
    }
}

TEST_F(Mail, ADeletedMailLeavesTheListAndARefusalKeepsIt)
{
    addMail(11, 0, false);
    mHub.mail().sort();
    show(new MenuMail);
    wait(0.5f);
    tapText(TextMng::get("DeleteMail"));
    mServer.take<req_mail_delete>();
    // A result other than 0 refuses; the default reply pushed further down has none set and
    // confirms the deletion.
    res_mail_delete refusal;
    refusal.result = 1;
    mServer.push(refusal);
    wait(0.3f);
    EXPECT_TRUE(showsText(TextMng::getFmt("DeleteMailFailed_D", 1)));
    EXPECT_EQ(mHub.mail().size(), 1u);

    // Closes the failure message first, so that the next tap reaches the list and asks a second
    // time for the same mail.
    tapText(TextMng::get("Okay"));
    tapText(TextMng::get("DeleteMail"));
    EXPECT_EQ(mServer.take<req_mail_delete>().mailId, 11);
    mServer.push(res_mail_delete{});
    wait(0.3f);
    EXPECT_EQ(mHub.mail().size(), 0u);
    EXPECT_TRUE(showsText(TextMng::get("NoMailLab")));
}

TEST_F(Mail, ADeletionThatCannotBeSentShowsNoWait)
{
    addMail(11, 0, false);
    show(new MenuMail);
    wait(0.5f);
    // The line is cut after the list is open, so the tap itself meets the failure. A wait shown
    // here would have no reply to end it.
    mServer.hangUp();
    tapText(TextMng::get("DeleteMail"));
    EXPECT_FALSE(scene().waitLayer()->isVisible());
    EXPECT_EQ(mHub.mail().size(), 1u);
}

TEST_F(Mail, ALetterTakesAtMost998BytesAndSendsNothingWhenEmptySayingSo)
{
    auto letter = show(new MenuLetter(kWriter));
    wait(0.5f);
    tapText(TextMng::get("SendLetter"));
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
    EXPECT_TRUE(showsText(TextMng::get("MenuLetterEmpty")));
    tapText(TextMng::get("Okay"));

    // One byte over the limit refuses the whole text instead of cutting it, so the letter stays
    // empty. With 998 bytes it fits exactly.
    letter->setLetterText(true, std::string(999, 'a'));
    EXPECT_THAT(letter->letterText(), IsEmpty());
    EXPECT_TRUE(showsText(TextMng::get("MenuLetterSendTooLong")));
    tapText(TextMng::get("Okay"));
    letter->setLetterText(true, std::string(998, 'a'));
    EXPECT_EQ(letter->letterText().size(), 998u);
    // False stands for a cancelled input: the new text is dropped and the 998 bytes entered before
    // remain.
    letter->setLetterText(false, "cancelled");
    EXPECT_EQ(letter->letterText().size(), 998u);
}

TEST_F(Mail, ALetterKeepsItsLinesAndSaysWhenTheirMailboxIsFull)
{
    auto letter = show(new MenuLetter(kWriter));
    wait(0.5f);
    // Both the pair \r\n and a lone \r become one \n, while the tab and the two spaces before the
    // last name stay as typed.
    letter->setLetterText(true, "Dear Ann,\r\n\tgood luck!\r  Bob");
    EXPECT_EQ(letter->letterText(), "Dear Ann,\n\tgood luck!\n  Bob");
    tapText(TextMng::get("SendLetter"));
    EXPECT_EQ(mServer.take<req_private_msg>().text, "Dear Ann,\n\tgood luck!\n  Bob");
    mServer.deliver(Requests::make<res_private_msg>(res_private_msg::kMailboxFull));
    wait(0.3f);
    EXPECT_TRUE(showsText(TextMng::get("MenuLetterMailboxFull")));
    // A full mailbox does not cost the writer the text; it is still in the editor after the
    // refusal.
    EXPECT_EQ(letter->letterText(), "Dear Ann,\n\tgood luck!\n  Bob");
}

TEST_F(Mail, ALettersButtonsStandInsideTheDialogsFrame)
{
    MailItemData& letter = addMail(10, kWriter, false);
    letter.text = "Hello";
    // Marks the detail as present, so the page can show the text although no reply is pushed.
    letter.detailLoaded = true;
    mHub.mail().sort();
    show(new MenuMail);
    wait(0.5f);
    tapText("Mail 10");
    wait(0.5f);

    const auto sprites = shown<engine::Sprite>();
    // The frame is found by the start of its texture name, so any picture of that series will do.
    const auto frame = std::ranges::find_if(sprites, [](const engine::Sprite* sprite) {
        return sprite->frame().texture && sprite->frame().texture->name().starts_with("image_menu_shared_menu_bg_mid");
    });
    ASSERT_NE(frame, sprites.end());
    const engine::Rect inside = (*frame)->worldBox();
    const auto labels = shown<engine::TextNode>();
    const auto expose = std::ranges::find_if(
        labels, [](const engine::TextNode* label) { return label->text() == TextMng::get("Expose"); });
    ASSERT_NE(expose, labels.end());
    for (const engine::ImageItem* button : shown<engine::ImageItem>()) {
        const engine::Rect box = button->worldBox();
        // A button does not know its caption here, so the one meant is recognised by its box
        // covering the centre of the label.
        if (!box.contains((*expose)->worldBox().centre()))
            continue;
        // With the origin and the opposite corner inside, the whole rectangle is inside.
        EXPECT_TRUE(inside.contains(box.origin()) && inside.contains({box.maxX(), box.maxY()}))
            << "the button ends at " << box.maxX() << ", the frame at " << inside.maxX();
    }
}

TEST_F(Mail, AnAttachmentWhoseCountIsSpoiltIsLeftOut)
{
    addMail(10, 0, true);
    show(new MenuMailDetail(10, {}));
    mServer.take<req_mail_detail>();
    res_mail_detail detail;
    detail.mailId = 10;
    // A negative count spoils the first entry but not its neighbour: of the two attachments, the 3
    // tickets remain.
    detail.body.attachments[0] = {kItemScore, -72'057'594'037'909'008};
    detail.body.attachments[1] = {kItemTickets, 3};
    mServer.push(detail);
    wait(0.5f);
    EXPECT_THAT(mHub.mail().mails().front()->attachments, ElementsAre(CItemPair{kItemTickets, 3}));
    // Looks for the first digits of the bad count, in case it reached a label by another way than
    // the stored list.
    EXPECT_THAT(shownTexts(), Not(Contains(HasSubstr("-72"))));
}

TEST_F(Mail, TheSendersNameStandsClearOfItsCaptionInEitherLanguage)
{
    const struct {
        int language;
        uint32_t sender;
    } cases[] = {{TextMng::kChinese, kWriter}, {TextMng::kChinese, 0}, {TextMng::kEnglish, kWriter}};
    for (const auto& c : cases) {
        TextMng::getShared()->setLangIndex(c.language);
        MailItemData& mail = addMail(10, c.sender, false);
        mail.senderName = "Vera";
        mail.detailLoaded = true;
        auto page = show(new MenuMailDetail(10, {}));
        wait(0.5f);

        const auto labels = shown<engine::TextNode>();
        const auto boxOf = [&](const std::string& text) {
            const auto found =
                std::ranges::find_if(labels, [&](const engine::TextNode* label) { return label->text() == text; });
            // A missing label gives an empty box, which the check for a caption width above 0 then
            // reports.
            return found == labels.end() ? engine::Rect() : (*found)->worldBox();
        };
        const engine::Rect caption = boxOf(TextMng::get("MailSender"));
        const engine::Rect name = boxOf("Vera");
        EXPECT_GT(caption.width, 0);
        EXPECT_LT(caption.maxX(), name.x) << c.language << " " << c.sender;
        page->removeFromParent();
        // Resets the mail store, as each case adds a mail with the id 10 again.
        mHub.mail().init();
    }
}

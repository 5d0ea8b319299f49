/*
 * Checks how a listener gathers a reply that the server pushes in several parts: when it stops
 * taking them, which end it reports, and that two lists waiting for the same message do not
 * disturb each other. Each test registers a Listener through listen(), then pushes parts with
 * sendPart(), which lets time pass so that the counts can be read afterwards.
 */
#include "PagedReply.h"

#include "GameLayerBase.h"
#include "GameScene.h"
#include "Protocol/LobbyMessages.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

/// Longer than one turn of the pump.
constexpr float kTick = 0.25f;

/// Prayer visitors come unasked after one request, each part saying whether it is the last.
class PagedReplyTest : public SceneFixture {
protected:
    PagedReplyTest() { scene().replaceGame(mLayer); }

    /// A list that counts its parts and how it ended, on a screen of its own.
    struct Listener {
        engine::Node* screen = new engine::Node;
        int parts = 0;
        std::vector<PagedReply::End> ends;
    };

    void listen(Listener& listener, int maxPages = PagedReply::kMostPages)
    {
        mLayer->addChild(listener.screen);
        // The callbacks hold the listener by reference, so it has to live for as long as parts can
        // still reach them.
        PagedReply::listen<res_get_prayers>(
            listener.screen, {
                                 .isLast = [](const res_get_prayers& part) { return part.last != 0; },
                                 .take = [&listener](const res_get_prayers&) { ++listener.parts; },
                                 .done = [&listener](PagedReply::End end) { listener.ends.push_back(end); },
                                 .maxPages = maxPages,
                             });
    }

    void sendPart(bool last)
    {
        res_get_prayers part;
        part.last = last;
        mServer.push(part);
        wait(kTick);
    }

    GameLayerBase* mLayer = new GameLayerBase;
};

} // namespace

TEST_F(PagedReplyTest, PartsComeUntilTheLastOrTheMostAndThenNoMore)
{
    // In the first row the third part is flagged last, so the fourth is not counted. In the second
    // no part is flagged, and the limit of 2 ends the list before the third.
    const struct {
        int maxPages;
        std::vector<bool> lastFlags;
        int parts;
        PagedReply::End end;
    } cases[] = {
        {PagedReply::kMostPages, {false, false, true, true}, 3, PagedReply::End::kLastPage},
        {2, {false, false, false}, 2, PagedReply::End::kTooManyPages},
    };
    for (const auto& c : cases) {
        Listener listener;
        listen(listener, c.maxPages);
        for (const bool last : c.lastFlags)
            sendPart(last);
        EXPECT_EQ(listener.parts, c.parts) << c.maxPages;
        EXPECT_THAT(listener.ends, ElementsAre(c.end)) << c.maxPages;
    }
}

TEST_F(PagedReplyTest, AListThatEndsLateLeavesTheNewerListOfItsReply)
{
    Listener older;
    Listener newer;
    listen(older);
    listen(newer);
    // The older list goes while the newer one is already waiting, so its end must not take the
    // newer registration with it.
    older.screen->removeFromParent();
    wait(kTick);

    sendPart(true);
    EXPECT_EQ(older.parts, 0);
    EXPECT_EQ(newer.parts, 1);
    EXPECT_THAT(newer.ends, ElementsAre(PagedReply::End::kLastPage));
}

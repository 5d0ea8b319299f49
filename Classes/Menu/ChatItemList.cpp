/*
 * Keeps the table's rows in step with one channel's cache by adding a single row per call:
 * updateItems takes the cache's last entry and puts it on top. It must therefore be called once
 * for each line that arrives. Scrolling and new lines both restart the envelopes' shaking, and the
 * table's unseen updates bring up the blinking button, which jumps to the top and hides itself.
 */
#include "Menu/ChatItemList.h"

#include "Audio.h"
#include "Data/ChatMng.h"
#include "Data/DataMng.h"
#include "Menu/ChatItemListNode.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuChat {
const ButtonInfo3 btNewMsg{"image_menu_chat_bt_new_msg.png", 2, {500, 612}};
} // namespace SrcMenuChat

namespace {

constexpr Size kViewSize{590, 606};
constexpr Vec2 kViewCentre{295, 319};
constexpr float kBlinkSeconds = 1;
constexpr float kScrollSeconds = 0.3f;
/// The new row pops in.
constexpr float kPopScale = 1.18f;
constexpr float kPopSeconds = 0.18f;
constexpr float kSettleSeconds = 0.1f;

} // namespace

ChatItemList::ChatItemList(unsigned channel) : mChannel(channel)
{
    // The newest row is row 0, at the top.
    mTable = addChild(new MyTableView(kViewSize, false));
    mTable->setPosition(kViewCentre);
    mTable->setOnTouchCallBack([this](int row) {
        playPressSound();
        // The cast holds because updateItems is the only place that adds rows, and it adds just
        // this type. False marks a tap on the row and not on the avatar.
        static_cast<ChatItemListNode*>(mTable->rows()[size_t(row)].get())->onClicked(false);
    });
    mTable->setOnUnseenUpdate([this](int) { mNewMessages->setVisible(true); });
    mTable->getTabelView()->setOnScroll([this] { restartPacketAction(); });
    // The button must exist before the first row is added, because the unseen-update callback
    // above uses it without a check.
    buildNewMessagesButton();
    updateItems();
}

void ChatItemList::buildNewMessagesButton()
{
    using SrcMenuChat::btNewMsg;
    Menu* menu = addChild(CreateMenu());
    ImageItem* button = menu->addChild(LoadButton(btNewMsg));
    button->run(forever(sequence(fadeOut(kBlinkSeconds), fadeIn(kBlinkSeconds))));
    button->setCallback([this] {
        // The table's count is reset together with the jump, so that lines already reached no
        // longer count as unseen.
        mTable->clearUpdateCount();
        mTable->viewFromTop();
        mNewMessages->setVisible(false);
    });
    mNewMessages = menu;
    mNewMessages->setVisible(false);
}

void ChatItemList::updateItems()
{
    const ChatCache& cache = DataMng::Get()->chat().caches[mChannel];
    // A channel without lines has no last entry to read, and size() - 1 would go below 0.
    if (cache.size() == 0)
        return;
    auto& rows = mTable->rows();
    // A row may still be popping in when the next line arrives. Its animation is ended and its
    // full size restored, or it would stay at whatever scale it had reached.
    for (auto& row : rows) {
        row->stopAllActions();
        row->setScale(1);
    }
    auto* row = new ChatItemListNode(cache.getNtf(cache.size() - 1));
    rows.emplace(rows.begin(), row);
    // The newest is in front, so the row dropped at the back is the oldest.
    if (rows.size() > ChatCache::kCapacity)
        rows.pop_back();
    mTable->updateData();
    row->setScale(0);
    row->run(sequence(scaleTo(kPopSeconds, kPopScale), scaleTo(kSettleSeconds, 1)));
    restartPacketAction();
}

void ChatItemList::restartPacketAction()
{
    // Every untried envelope starts from the beginning of its loop, so they shake in step.
    for (auto& row : mTable->rows())
        static_cast<ChatItemListNode*>(row.get())->startPacketAction();
}

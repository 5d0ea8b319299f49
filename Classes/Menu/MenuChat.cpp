/*
 * Runs a chat panel with two channels that slides in and out of view. choose() and onShow() set
 * mChannel, and switchChannel() then brings the lists, the tab pictures and the hub's chat channel
 * into line with it. The close button and a tap beside the panel go through the notice layer's
 * hideChatMenu(), not straight to onHide(). onShow() and onHide() change mShown and the listener's
 * swallowing together.
 */
#include "Menu/MenuChat.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/ChatMng.h"
#include "Data/DataMng.h"
#include "GameScene.h"
#include "Menu/ChatItemList.h"
#include "Menu/ChatSend.h"
#include "NoticeLayer.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuChat {
const SpriteInfo spChatBG{"image_menu_chat_chat_bg.png", {296.5f, 375}};
const ButtonInfo3 btClose{"image_menu_shared_bt_close_big.png", 2, {552.5f, 717.5f}};
// The look of the chosen tab; btChannel2 is the look of the other one. Both tables hold the same
// positions, so a switch does not move the tabs.
const ButtonInfo3 btChannel[] = {{"image_menu_chat_bt_channel.png", 2, {114, 708}},
                                 {"image_menu_chat_bt_channel.png", 2, {336, 708}}};
const ButtonInfo3 btChannel2[] = {{"image_menu_chat_bt_channel2.png", 2, {114, 708}},
                                  {"image_menu_chat_bt_channel2.png", 2, {336, 708}}};
const LabelSystemInfo lbChannelName[] = {{30, kWhite, {114, 709}}, {30, kWhite, {342, 709}}};
} // namespace SrcMenuChat

using namespace SrcMenuChat;

namespace {

// Indexed by channel, like the button and label tables, so their orders must agree: 0 is the world
// channel, 1 the local one.
constexpr const char* kChannelNames[] = {"WorldChat", "LocalChat"};
constexpr float kCloseScale = 0.73f;
constexpr Vec2 kSendBar{0, 656};
constexpr float kSlideSeconds = 0.3f;
/// A tap that begins and ends right of this closes the panel.
constexpr float kPanelRight = 667;

enum ZOrder { kBackgroundZ = 0, kListZ = 1, kMenuZ = 2, kLabelZ = 3, kSendZ = 4 };

// Null when there is no scene, which hidePanel() takes as nothing to do.
NoticeLayer* notices()
{
    return GameScene::Get() ? GameScene::Get()->noticeLayer() : nullptr;
}

void hidePanel()
{
    if (NoticeLayer* layer = notices())
        layer->hideChatMenu();
}

} // namespace

MenuChat::MenuChat()
{
    addChild(LoadSprite(spChatBG), kBackgroundZ);
    buildTabs();
    mSend = addChild(new ChatSend, kSendZ);
    mSend->setPosition(kSendBar);
    for (unsigned channel = 0; channel < mLists.size(); ++channel)
        mLists[channel] = addChild(new ChatItemList(channel), kListZ);
    buildTouch();
    // Needs the tabs and the lists, so it comes after both have been built.
    switchChannel();
}

void MenuChat::buildTabs()
{
    Menu* menu = addChild(CreateMenu(), kMenuZ);
    for (unsigned channel = 0; channel < mTabs.size(); ++channel) {
        mTabs[channel] = menu->addChild(LoadButton(btChannel[channel]));
        mTabs[channel]->setCallback(withPressSound([this, channel] { choose(channel); }));
        addChild(LoadLabel(lbChannelName[channel], TextMng::get(kChannelNames[channel])), kLabelZ);
    }
    ImageItem* close = menu->addChild(LoadButton(btClose));
    close->setScale(kCloseScale);
    close->setCallback(withPressSound(hidePanel));
}

void MenuChat::buildTouch()
{
    // Swallows only while shown, so that the parked panel takes nothing from the screen beneath.
    mTouch = AddOneByOneTouch(
        this, false,
        [this](const Touch& touch) {
            if (!mShown)
                return false;
            // The start is remembered because both ends must lie outside: a press at x = 700
            // released at 600 leaves the panel open, while one released at 710 closes it.
            mTouchBeganOutside = touch.location.x > kPanelRight;
            return true;
        },
        {},
        [this](const Touch& touch) {
            if (mTouchBeganOutside && touch.location.x > kPanelRight)
                hidePanel();
        });
}

void MenuChat::choose(unsigned channel)
{
    if (channel == mChannel)
        return;
    mChannel = channel;
    switchChannel();
}

void MenuChat::switchChannel()
{
    for (unsigned channel = 0; channel < mLists.size(); ++channel) {
        mLists[channel]->setVisible(channel == mChannel);
        ResetButton(mTabs[channel], channel == mChannel ? btChannel[channel] : btChannel2[channel]);
    }
    DataMng::Get()->chat().channel = int(mChannel);
}

void MenuChat::onShow(unsigned channel)
{
    // A channel outside the lists falls back to 0, so mChannel stays a valid index.
    mChannel = channel < mLists.size() ? channel : 0;
    switchChannel();
    mShown = mTouch->swallows = true;
    // A slide that is still running is dropped, or a quick show after a hide would have two moves
    // pulling the panel to different places.
    stopAllActions();
    run(moveTo(kSlideSeconds, {0, 0}).eased(ease::exponentialOut()));
}

void MenuChat::onHide()
{
    mShown = mTouch->swallows = false;
    // Text entry ends with the panel, so that the parked input does not go on taking keys.
    mSend->input()->setEditing(false);
    stopAllActions();
    run(moveTo(kSlideSeconds, {kParkedX, 0}).eased(ease::exponentialOut()));
}

void MenuChat::updateChat(unsigned channel)
{
    // The list is refreshed even when its tab is not the chosen one. An unknown channel is
    // ignored.
    if (channel < mLists.size())
        mLists[channel]->updateItems();
}

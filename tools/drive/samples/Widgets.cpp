/*
 * Registers the small widgets that other screens are built from. Since most of them are far
 * smaller than a dialog, they are centred, or several states of one widget are set side by side.
 * Widgets that show a player take a uid, so samplePlayer first writes that player into the shared
 * cache. Other functions likewise prepare the crate or VIP data in DataMng before they construct
 * the widget that shows it.
 */
#include "Config/TextMng.h"
#include "Data/ChatMng.h"
#include "Data/CrateDataMng.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "Data/VipMng.h"
#include "Menu/DialogKit.h"
#include "Part/AvatarIcon.h"
#include "Part/BeginnerGift.h"
#include "Part/BeginnerGuid.h"
#include "Part/ButtonChat.h"
#include "Part/ButtonCrate.h"
#include "Part/ButtonPray.h"
#include "Part/IconNode.h"
#include "Part/ItemProp.h"
#include "Part/MarkButton.h"
#include "Part/MenuEx.h"
#include "Part/NodeMoreGame.h"
#include "Part/PropList.h"
#include "Part/ShopButtons.h"
#include "Part/ShopVipInfoBar.h"
#include "Part/SideMenu.h"
#include "Part/UserList.h"
#include "Part/VipAddition.h"
#include "Part/WidgetKit.h"
#include "Protocol/Records.h"
#include "samples/Samples.h"
#include "velk/Clock.h"

namespace {

// Sample players get consecutive uids from here, in the order of kPlayers: index 2, Mei, is 9003.
constexpr uint32_t kFirstUid = 9001;
constexpr struct {
    const char* name;
    int vipLevel;
    int64_t score;
} kPlayers[] = {{"Lucky Lucy", 10, 128'450'000},         {"Big Ben", 5, 2'304'000},   {"Mei", 3, 86'500},
                {"Somebody with a long name", 0, 1'200}, {"Captain Koi", 7, 640'000}, {"Otto", 1, 0}};

// Writes one row of kPlayers into the player cache and returns the cached record, so a caller can
// set further fields on it. The index must be below the table's six rows. Calling it again for the
// same index sets the same values again.
CPlayerDetailInfo& samplePlayer(uint32_t index)
{
    CPlayerDetailInfo& player = *DataMng::Get()->players().getPlayerOrNew(kFirstUid + index);
    player.uid = kFirstUid + index;
    player.setName(kPlayers[index].name);
    player.vipLevel = kPlayers[index].vipLevel;
    player.score = kPlayers[index].score;
    // Gives each player a different odd avatar: 1, 3, 5 and so on up to 11.
    player.avatarId = int(index) * 2 + 1;
    return player;
}

// Spreads the nodes evenly about the centre of the screen. Four nodes stand at -210, -70, 70 and
// 210; a single one stands at 0, and an empty list gives an empty row.
Node* sideBySide(const std::vector<Node*>& nodes)
{
    constexpr float kPitch = 140;
    auto* row = centred(new velk::MyNode);
    for (size_t i = 0; i < nodes.size(); ++i)
        row->addChild(nodes[i])->setPosition({(float(i) - float(nodes.size() - 1) / 2) * kPitch, 0});
    return row;
}

Node* avatars()
{
    // Four looks in a row: marked, two with different last arguments, and one greyed out with a
    // caption.
    auto* marked = new AvatarIcon(kFirstUid, 1, 0, 0, [] {});
    marked->setMark(true);
    auto* locked = new AvatarIcon(kFirstUid, 12, 0, 0, {}, "VIP 5");
    locked->setGray();
    return sideBySide({marked, new AvatarIcon(kFirstUid, 2, 0, 3), new AvatarIcon(kFirstUid, 11, 0, 10), locked});
}

Node* guide()
{
    return new BeginnerGuid(TextMng::get("BeginnerGuidChat"), {344, 400}, {268, 547}, BeginnerGuid::ArrowUp, {});
}

Node* chatButton()
{
    auto* button = centred(new ButtonChat);
    // samplePlayer runs while the message is being built, so the sender is in the cache before the
    // button receives the message.
    button->showMsg(std::make_shared<ChatMsgItem>(ChatMsgItem{.sender = samplePlayer(2).uid, .text = "Good luck!"}),
                    ChatMng::kWorld);
    return button;
}

Node* crateButton()
{
    CrateDataMng& crates = DataMng::Get()->crates();
    crates.init();
    crates.add({300, {}});
    crates.reset(1, 125);
    return new ButtonCrate;
}

Node* prayerButtons()
{
    // samplePlayer leaves the prayer fields alone, so they are set afterwards. Taking the present
    // time as the fetch time makes the 600 seconds of waiting start when the sample opens,
    // whenever that is.
    CPlayerDetailInfo& praying = samplePlayer(1);
    praying.fetchTime = velk::Clock::wallSeconds();
    praying.prayerWaitSeconds = 600;
    return sideBySide({new ButtonPray(samplePlayer(0).uid), new ButtonPray(praying.uid)});
}

Node* badges()
{
    return sideBySide({IconNode::GetVipNode(10), IconNode::GetLevelNode(27), IconNode::GetBagNode(),
                       IconNode::GetScoreNode(), IconNode::GetAchievementNode()});
}

Node* tiles()
{
    // The first amount is above what 32 bits can hold, which shows how the tile copes with a very
    // long number.
    return sideBySide({new ItemProp({kItemScore, 5'000'000'000}, true), new ItemProp({kItemKey, 2}, false),
                       new ItemProp({kItemTickets, 30}, {}, true)});
}

Node* vipBar()
{
    // Replaces the whole list, so levels left by a store sample do not show here; this table in
    // turn stays until another sample replaces it.
    DataMng::Get()->vip().levels = {{0, 100, {}}, {1, 1000, {}}, {2, 5000, {}}, {3, 20000, {}}};
    return new ShopVipInfoBar(2, 3600);
}

Node* openSideMenu()
{
    auto* menu = new SideMenu([] { return false; });
    // Called directly, so the sample starts with the menu shown and needs no tap.
    menu->_onShow();
    return menu;
}

Node* userList()
{
    auto* list = new UserList;
    list->setRowCount(std::size(kPlayers));
    // The rows must exist before rowAt is used, hence setRowCount first. The first three players
    // get ranks 1 to 3, and the others get 0.
    for (uint32_t i = 0; i < list->rowCount(); ++i)
        list->rowAt(i)->updateInfo(samplePlayer(i).uid, 0, i < 3 ? int(i) + 1 : 0);
    return list;
}

/// Arrows that step a number, and keep stepping while they are held.
Node* heldArrows()
{
    constexpr float kReach = 120;
    constexpr float kRepeatSeconds = 0.1f;
    const ButtonInfo3 arrow{"image_menu_yzm_help_direct.png", 2};

    auto* root = centred(new velk::MyNode);
    auto* shown = root->addChild(LoadLabel(LabelSystemInfo{40, kWhite}, "10"));
    auto* menu = root->addChild(new MenuEx);
    // Shared by both arrows' callbacks, which run long after this function has returned; the
    // number lives as long as a callback holds it. A plain local would be gone, and a copy in each
    // callback would let the two arrows count apart.
    auto count = std::make_shared<int>(10);
    for (const int step : {-1, 1}) {
        MenuItemEx* item = menu->addChild(LoadMenuItemEx(arrow));
        item->setPosition({float(step) * kReach, 0});
        // One picture serves both arrows; the one that adds is turned half round.
        item->setRotation(step > 0 ? 180 : 0);
        // Captures by value: the step, the shared count and the label's pointer. The label hangs
        // on the same root as the menu, so it is there while the arrows are.
        item->setOnLongPress(kRepeatSeconds, [=] {
            *count += step;
            shown->setText(std::to_string(*count));
            return true;
        });
    }
    return root;
}

const ButtonInfo3 kGiftButton{"image_lobby_bt_beginnerGift.png", 2};
const std::vector<CItemPair> kRewards{{kItemScore, 20000}, {kItemTickets, 5}, {kItemKey, 1}};

// Named functions are stored here, not called, so no widget is made and no data is written until a
// sample is opened.
const samples::Area kWidgets{
    {"AvatarIcon", avatars},
    {"BeginnerGift", [] { return centred(new BeginnerGift(true)); }},
    {"BeginnerGuid", guide},
    {"ButtonChat", chatButton},
    {"ButtonCrate", crateButton},
    {"ButtonFirstBuy", [] { return centred(new ButtonFirstBuy); }},
    {"ButtonPray", prayerButtons},
    {"ButtonStore", [] { return centred(new ButtonStore); }},
    {"ButtonVip", [] { return centred(new ButtonVip); }},
    {"ButtonVipStore", [] { return centred(new ButtonVipStore); }},
    {"IconNode", badges},
    {"ItemProp", tiles},
    {"MarkButton", [] { return centred(new MarkButton(kGiftButton, {}, true)); }},
    {"MenuEx", heldArrows},
    {"NodeMoreGame", [] { return new NodeMoreGame(""); }},
    {"PropList", [] { return centred(new PropList(kRewards)); }},
    {"ShopVipInfoBar", vipBar},
    {"SideMenu", [] { return new SideMenu({}); }},
    {"SideMenu.open", openSideMenu},
    {"UserList", userList},
    {"VipAddition", [] { return centred(new VipAddition(true, 10, GetVipTicketAddition(10))); }},
};

} // namespace

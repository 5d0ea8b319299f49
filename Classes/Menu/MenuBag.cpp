/*
 * Shows the hub's bag as a grid of cells and routes a tap by the kind of item. Data flows one way:
 * a server reply is filed into the hub, the hub announces the change, and the dialog rebuilds the
 * whole grid from it. Cells refer to items by their index in the hub's list, so each change needs
 * that rebuild. Laying out the grid also uses up the marks of new items.
 */
#include "Menu/MenuBag.h"

#include "Audio.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/BagMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/ItemMng.h"
#include "Data/StateMng.h"
#include "Data/WireValues.h"
#include "FunnelNode.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuProp.h"
#include "Menu/MenuTips.h"
#include "Part/ItemProp.h"
#include "Protocol/ItemMessages.h"
#include "Reply.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuBag {
const LabelSystemInfo lbTips{26, kWhite, {0, -257}};
const SpriteInfo spBagBlank{"image_menu_bag_prop_bg2.png"};

/// Of the view's lower-left corner, from the middle of the screen.
constexpr Vec2 kViewCorner{-514, -235};
/// The first row stands 322 above the bottom of the least content, 452 high, and the last 118 above its end.
const CellGrid::Layout kGrid{.view = {1030, 452},
                             .perLine = MenuBag::kColumns,
                             .along = 130,
                             .alongStep = 204,
                             .trailing = 118,
                             .across = 173,
                             .acrossStep = 227,
                             .leastLines = MenuBag::kLeastRows};

/// A new item's count pulses this many times.
constexpr int kPulses = 5;
// Each pulse grows and shrinks for this long, so five of them take 3 seconds.
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.1f;
} // namespace SrcMenuBag

using namespace SrcMenuBag;

namespace {

BagMng& bag()
{
    return DataMng::Get()->bag();
}

// For explanations that the player should have time to read: the tip stays until it is pressed.
void tip(const std::string& text)
{
    MenuTips::ShowTips(text, MenuTips::kUntilPressed);
}

} // namespace

void MenuBag::OpenBag()
{
    GameScene::ShowMenu(new MenuBag(true));
}

MenuBag::MenuBag(bool syncFromServer) : MenuMidBase(0, false, 0)
{
    ClientHelper::DoLogAction(FunnelNode::kBagOpened);
    setTitle(TextMng::get("Bag"));
    addChild(centred(LoadLabel(lbTips, TextMng::get("BagTips"))));

    // Two rows take 130 + 204 + 118 = 452, just the height of the view. The four columns stand at
    // 173, 400, 627 and 854 in its width of 1030.
    mGrid = addChild(new CellGrid(kGrid, [] { return new BagBlank; }));
    mGrid->setPosition(ccex::P::middle(kViewCorner));

    // The grid must exist and the listener be in place before the sync, because a reply fills the
    // grid only through this signal.
    listen(bag().changed, this, [this] { updateContainer(); });
    if (syncFromServer)
        syncServerData();
    else
        updateContainer();
}

void MenuBag::syncServerData()
{
    ClientHelper::DoRequestBag(
        awaitReply(this, [](const res_bag_items& reply) { take(reply, RemoteConfig::Get()->tickets_use); }));
}

// Static, so the bag can be filed without an open dialog. Tickets are listed even at a count of
// zero, keys only when there are some.
void MenuBag::take(const res_bag_items& reply, bool withTickets)
{
    const CPlayerDetailInfo& self = *DataMng::Get()->self;
    bag().init();
    if (withTickets)
        bag().items.push_back({kItemTickets, self.tickets});
    if (self.keys != 0)
        bag().items.push_back({kItemKey, self.keys});
    for (const CItemPair& item : WireValues::items(reply.items))
        bag().items.push_back(item);
    // Sent once, after the last item, so that listeners do not rebuild from a half-filled list.
    bag().changed.emit();
}

void MenuBag::updateContainer()
{
    mGrid->clear();
    StateMng& state = DataMng::Get()->state();
    for (size_t index = 0; index < bag().items.size(); ++index) {
        CItemPair& entry = bag().items[index];
        // The own record has the current number of tickets, so the entry is brought up to date
        // before its cell is made, also when the bag is shown without asking the server.
        if (entry.id == kItemTickets)
            entry.count = DataMng::Get()->self->tickets;
        auto* cell = new ItemProp(entry, withPressSound([this, index] { tap(int(index)); }), true);
        mGrid->add(cell);
        if (state.checkIsNewProp(uint32_t(entry.id)))
            cell->count()->run(
                repeat(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1)), kPulses));
    }
    mGrid->layOut();
    mGrid->showFirstLine();

    // The marks are cleared only after the loop has read them, so a later rebuild does not pulse
    // the same items again. The game layers are notified last and find the marks already reset.
    state.resetNewProp();
    GameScene::notify(&GameLayerBase::onUpdateBagState);
    GameScene::notify(&GameLayerBase::onUpdateAvatarMark);
}

void MenuBag::tap(int index)
{
    // The list may have become shorter since the cell was made. A negative index turns into a huge
    // unsigned value and is turned away here as well.
    if (size_t(index) >= bag().items.size())
        return;
    const int itemId = bag().items[size_t(index)].id;
    if (itemId == kItemKey) {
        tip(TextMng::get("BagKeyTips"));
    } else if (itemId == kItemTickets) {
        if (!RemoteConfig::Get()->tickets_use) {
            tip(TextMng::get("MenuTipsTheThingCannotBeUsed"));
            return;
        }
        // The bag closes before the ticket store opens, and no member is used after that.
        removeFromParent();
        Screens::openTickets();
    } else if (DataMng::Get()->items().getItemInfo(itemId)->contents.empty()) {
        tip(TextMng::get("ItemInvalid"));
    } else {
        // An item with contents opens its detail by index. The guarded callback asks the server
        // for the bag again, provided that this dialog still exists.
        GameScene::ShowMenu(new MenuProp(index, guarded(this, [this] { syncServerData(); })));
    }
}

BagBlank::BagBlank()
{
    addChild(LoadSprite(spBagBlank));
}

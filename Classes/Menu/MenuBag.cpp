#include "Menu/MenuBag.h"

#include "Audio.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/BagMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/ItemMng.h"
#include "Data/StateMng.h"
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

constexpr Size kViewSize{1030, 452};
/// Of the view's lower-left corner, from the middle of the screen.
constexpr Vec2 kViewCorner{-514, -235};
constexpr float kFirstX = 173;
constexpr float kFirstTop = 322;
constexpr float kColumnStep = 227;
constexpr float kRowStep = 204;

/// A new item's count pulses this many times.
constexpr int kPulses = 5;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.1f;
} // namespace SrcMenuBag

using namespace SrcMenuBag;

namespace {

BagMng& bag()
{
    return DataMng::Get()->bag();
}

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

    mScroll = addChild(new ScrollView(kViewSize, ScrollView::Direction::Vertical));
    mScroll->setPosition(ccex::P::middle(kViewCorner));
    mScroll->setContainer(new Node);

    listen(bag().changed, this, [this] { updateContainer(); });
    if (syncFromServer)
        syncServerData();
    else
        updateContainer();
}

void MenuBag::syncServerData()
{
    if (!ClientHelper::DoRequestBag(
            awaitReply(this, [](const res_bag_items& reply) { take(reply, RemoteConfig::Get()->tickets_use); })))
        endWaitForUnsent(res_bag_items::kId);
}

void MenuBag::take(const res_bag_items& reply, bool withTickets)
{
    const CPlayerDetailInfo& self = *DataMng::Get()->self;
    bag().init();
    if (withTickets)
        bag().items.push_back({kItemTickets, self.tickets});
    if (self.keys != 0)
        bag().items.push_back({kItemKey, self.keys});
    for (const ItemPair& item : reply.items)
        bag().items.push_back({item.itemId, item.count});
    bag().changed.emit();
}

int MenuBag::extraRows(size_t entries)
{
    const auto rows = int((entries + kColumns - 1) / kColumns);
    return std::max(rows - kLeastRows, 0);
}

void MenuBag::updateContainer()
{
    Node* container = mScroll->container();
    container->removeAllChildren();
    const float extra = kRowStep * float(extraRows(bag().items.size()));
    mTop = kFirstTop + extra;

    StateMng& state = DataMng::Get()->state();
    const auto entries = int(bag().items.size());
    for (int index = 0; index < entries; ++index) {
        CItemPair& entry = bag().items[size_t(index)];
        if (entry.id == kItemTickets)
            entry.count = DataMng::Get()->self->tickets;
        auto* cell = new ItemProp(entry, withPressSound([this, index] { tap(index); }), true);
        addItemToContainer(index, cell);
        if (state.checkIsNewProp(uint32_t(entry.id)))
            cell->count()->run(
                repeat(sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1)), kPulses));
    }
    const int cells = std::max(entries, (kLeastRows + extraRows(size_t(entries))) * kColumns);
    for (int index = entries; index < cells; ++index)
        addItemToContainer(index, new BagBlank);

    mScroll->setContentSize({kViewSize.width, kViewSize.height + extra});
    mScroll->setOffset(mScroll->topOffset());

    state.resetNewProp();
    GameScene::notify(&GameLayerBase::onUpdateBagState);
    GameScene::notify(&GameLayerBase::onUpdateAvatarMark);
}

void MenuBag::addItemToContainer(int index, Node* cell)
{
    cell->setAnchor(Anchor::kTop);
    cell->setPosition({kFirstX + kColumnStep * float(index % kColumns), mTop - kRowStep * float(index / kColumns)});
    mScroll->container()->addChild(cell);
}

void MenuBag::tap(int index)
{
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
        removeFromParent();
        Screens::openTickets();
    } else if (DataMng::Get()->items().getItemInfo(itemId)->contents.empty()) {
        tip(TextMng::get("ItemInvalid"));
    } else {
        GameScene::ShowMenu(new MenuProp(index, guarded(this, [this] { syncServerData(); })));
    }
}

BagBlank::BagBlank()
{
    addChild(LoadSprite(spBagBlank));
}

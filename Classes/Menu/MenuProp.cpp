#include "Menu/MenuProp.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/BagMng.h"
#include "Data/DataMng.h"
#include "Data/ItemMng.h"
#include "GameScene.h"
#include "Global.h"
#include "Guarded.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuGive.h"
#include "Menu/MenuTips.h"
#include "Part/ItemProp.h"
#include "Part/PropList.h"
#include "Protocol/ItemMessages.h"
#include "Reply.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuProp {
const LabelSystemInfo lbTips{26, kWhite, {-104, 155}, Anchor::kLeft, HAlign::Left};
const LabelSystemInfo lbDesc{24, kWhite, {-240, 75}, Anchor::kTopLeft, HAlign::Left};
const LabelSystemInfo lbContents{32, kWhite, {-240, -26}, Anchor::kLeft, HAlign::Left};
constexpr float kDescWidth = 467;
constexpr Vec2 kIcon{-185, 148};
constexpr Vec2 kContents[] = {{-153, -81}, {150, -81}, {-153, -145}, {150, -145}};
constexpr float kContentScale = 0.4f;
constexpr Vec2 kOpen{-120, -254};
constexpr Vec2 kGive{120, -254};
constexpr const char* kCoinSound = "sound_coin.mp3";
} // namespace SrcMenuProp

using namespace SrcMenuProp;

namespace {

BagMng& bag()
{
    return DataMng::Get()->bag();
}

} // namespace

MenuProp::MenuProp(int bagIndex, std::function<void()> onChanged)
    : MenuFatBase(true, 0), mBagIndex(bagIndex), mOnChanged(std::move(onChanged))
{
    if (bagIndex < 0 || size_t(bagIndex) >= bag().items.size())
        return;
    const CItemPair entry = bag().items[size_t(bagIndex)];
    setTitle(DataMng::Get()->items().getItemInfo(entry.id)->name);
    mIcon = addChild(new ItemProp(entry, false));
    mIcon->setPosition(ccex::P::middle(kIcon));
    buildInfo(entry.id);
    buildContents(entry.id);
    buildButtons(entry.id);
}

void MenuProp::buildInfo(int itemId)
{
    const auto info = DataMng::Get()->items().getItemInfo(itemId);
    std::string text = info->vipLevelNeeded != 0 ? TextMng::getFmt("ItemVipLimit_D", info->vipLevelNeeded)
                                                 : TextMng::get("ItemVipNoLimit");
    text += "\n";
    if (info->canSend)
        text += TextMng::get("ItemCanSend");
    addChild(centred(LoadLabel(lbTips, text)));
    addChild(centred(LoadLabel(lbDesc, info->text)))->setWrapWidth(kDescWidth);
}

void MenuProp::buildContents(int itemId)
{
    const auto info = DataMng::Get()->items().getItemInfo(itemId);
    addChild(centred(LoadLabel(lbContents, TextMng::get(info->contents.empty() ? "SpecialThing" : "GetAfterOpen"))));
    for (size_t index = 0; index < info->contents.size() && index < std::size(kContents); ++index) {
        auto* line = addChild(new PropNode(info->contents[index].id, info->contents[index].count));
        line->setScale(kContentScale);
        line->setPosition(ccex::P::middle(kContents[index]));
    }
}

void MenuProp::buildButtons(int itemId)
{
    const auto info = DataMng::Get()->items().getItemInfo(itemId);
    TextButton* openButton = addChild(makeDialogButton(TextMng::get("OpenAPacket"), ccex::P::middle(kOpen),
                                                       withPressSound([this, itemId] { open(itemId); })));
    openButton->setEnabled(DataMng::Get()->isItemCanUse(info));
    if (info->canSend)
        addChild(makeDialogButton(TextMng::get("Give"), ccex::P::middle(kGive), withPressSound([this] { give(); })));
    else
        openButton->setPosition(ccex::P::middle(0, kOpen.y));
}

void MenuProp::open(int itemId)
{
    if (size_t(mBagIndex) >= bag().items.size() || bag().items[size_t(mBagIndex)].count == 0)
        return;

    ClientHelper::DoUseItem(itemId, 1,
                            awaitReply(this, [this, itemId](const res_open_item& reply) { opened(reply, itemId); },
                                       {.textKey = "OnOpenItem"}));
}

void MenuProp::opened(const res_open_item& reply, int itemId)
{
    if (reply.result == res_open_item::kOpenedQuietly) {
        mChanged = true;
        takeOne();
        Audio::getInstance()->play(kCoinSound);
        updateInfo();
    } else if (reply.result == kResultOk) {
        mChanged = true;
        takeOne();
        MenuTips::ShowTips(TextMng::getFmt("MenuBagUseItemOk_S", Global::GetDescriptByPid(itemId)),
                           guarded(this, [this] { updateInfo(); }));
        Audio::getInstance()->play(kCoinSound);
    } else {
        MenuTips::ShowTips(TextMng::getFmt("ErrorMsg_DD", int(res_open_item::kId), int(reply.result)),
                           MenuTips::kUntilPressed);
    }
}

void MenuProp::takeOne()
{
    if (size_t(mBagIndex) < bag().items.size() && bag().items[size_t(mBagIndex)].count > 0)
        --bag().items[size_t(mBagIndex)].count;
}

void MenuProp::updateInfo()
{
    if (size_t(mBagIndex) >= bag().items.size())
        return;
    if (const int64_t count = bag().items[size_t(mBagIndex)].count; count != 0) {
        mIcon->setItemCount(uint64_t(count));
    } else {
        onClose();
        removeFromParent();
    }
}

bool MenuProp::onClose()
{
    if (std::exchange(mChanged, false) && mOnChanged)
        mOnChanged();
    return true;
}

void MenuProp::give()
{
    GameScene::ShowMenu(new MenuGive(mBagIndex, mOnChanged));
    onClose();
    removeFromParent();
}

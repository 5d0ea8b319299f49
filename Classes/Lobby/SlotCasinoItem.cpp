/*
 * Builds a slot room's card: a button whose art follows the room id, the jackpot, a minimum score
 * and, where the room awards them, a tickets badge with the VIP bonus. The style and the room are
 * read during construction only, and the room must not be null.
 */
#include "Lobby/SlotCasinoItem.h"

#include "Audio.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Rooms.h"
#include "Part/ActiveNumber.h"
#include "Part/VipAddition.h"
#include "Part/WidgetKit.h"

namespace SrcSlotCasinoItem {
const LabelAtlasInfo lbNumber{"image_num_num_12.png", '0', 10};
const SpriteInfo spTickets{"image_share_ticket_state.png", {112, 145}};
const Vec2 kVipBonus{112, 128};
/// No limit to the jackpot's width.
constexpr int kAnyWidth = 0;
} // namespace SrcSlotCasinoItem

SlotCasinoItem::SlotCasinoItem(const SlotCasinoItemStyle& style, int index, const CSlotRoom* room,
                               std::function<void()> onPress)
    : LobbyCasinoItem(index, room, style.gameKind), mRoomId(room->roomId)
{
    // The button goes first, so that the labels and the badge, added at the same default z, are
    // drawn over it.
    buildButton(style, std::move(onPress));
    buildLabels(style, *room);
    buildTickets(*room);
}

void SlotCasinoItem::buildButton(const SlotCasinoItemStyle& style, std::function<void()> onPress)
{
    // With four buttons, ids 1 to 3 have their own art; 0, negative ids and those from 4 up fall
    // back to the first. The sign test comes before the cast.
    const size_t art = mRoomId > 0 && size_t(mRoomId) < style.buttons.size() ? size_t(mRoomId) : 0;
    Menu* menu = addChild(CreateMenu());
    menu->addChild(LoadButton(ButtonInfo3{style.buttons[art], 1, {}}))->setCallback(withPressSound(std::move(onPress)));
}

void SlotCasinoItem::buildLabels(const SlotCasinoItemStyle& style, const CSlotRoom& room)
{
    using namespace SrcSlotCasinoItem;

    // The shared atlas record is constant and has no position, so each label fills in a copy.
    LabelAtlasInfo jackpot = lbNumber;
    jackpot.position = style.jackpotAt;
    mJackpot = addChild(new ActiveNumber(jackpot, 0, kAnyWidth));
    // One number stands for both small pools, the larger one: 300 and 500 show 500.
    mJackpot->setNumberActive(std::max(room.firstSmallPool, room.secondSmallPool), 0, true);

    // The first room is open to everyone, and says nothing of a minimum.
    if (index() == 0)
        return;
    LabelAtlasInfo minScore = lbNumber;
    minScore.position = style.minScoreAt;
    addChild(LoadLabel(minScore, std::to_string(room.minScore)));
}

void SlotCasinoItem::buildTickets(const CSlotRoom& room)
{
    if (!room.awardsTickets)
        return;
    addChild(LoadSprite(SrcSlotCasinoItem::spTickets));
    const int vipLevel = DataMng::Get()->self->vipLevel;
    if (const int percent = GetVipTicketAddition(vipLevel))
        addChild(new VipAddition(true, vipLevel, percent))->setPosition(SrcSlotCasinoItem::kVipBonus);
}

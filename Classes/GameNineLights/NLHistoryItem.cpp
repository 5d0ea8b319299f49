#include "GameNineLights/NLHistoryItem.h"

#include "GameNineLights/NLDataMng.h"
#include "Part/WidgetKit.h"

namespace SrcNLHistoryItem {
/// By animal kind.
const SpriteInfo spAnimals[] = {
    {"image_nine_his_0.png"}, {"image_nine_his_1.png"}, {"image_nine_his_2.png"}, {"image_nine_his_3.png"}};
/// By colour: the rings number yellow, green and red 3, 1 and 2.
const SpriteInfo spColours[] = {
    {"image_game_forest_his_3.png"}, {"image_game_forest_his_1.png"}, {"image_game_forest_his_2.png"}};
const SpriteInfo spSpecialGround{"image_game_nl_his_c.png"};
/// By special kind.
const SpriteInfo spSpecials[] = {{"image_nine_his_s0.png"}, {"image_game_cars_his_s1.png"}, {"image_nine_his_s2.png"},
                                 {"image_nine_his_s3.png"}, {"image_nine_his_s4.png"},      {"image_nine_his_s5.png"},
                                 {"image_nine_his_s6.png"}, {"image_nine_his_s7.png"},      {"image_nine_his_s8.png"}};
constexpr float kRingScale = 0.8f;
} // namespace SrcNLHistoryItem

using namespace SrcNLHistoryItem;

NLHistoryItem::NLHistoryItem(int special, int, int cell)
{
    if (!canShow(special, cell))
        return;
    if (special == NLHis::kNoSpecial)
        addAnimal(NLPlaying::Kind[size_t(cell)], NLPlaying::Color[size_t(cell)]);
    else
        addSpecial(special);
}

bool NLHistoryItem::canShow(int special, int cell)
{
    if (special == NLHis::kNoSpecial)
        return cell >= 0 && cell < NLPlaying::kRingSize && NLPlaying::Kind[size_t(cell)] != NLPlaying::kLotusKind;
    return special >= 0 && size_t(special) < std::size(spSpecials);
}

NLHistoryItem* NLHistoryItem::make(const NLHis& entry)
{
    return canShow(entry.kind, entry.cell) ? new NLHistoryItem(entry.kind, int(entry.extra), entry.cell) : nullptr;
}

void NLHistoryItem::addAnimal(int kind, int colour)
{
    addChild(LoadSprite(spAnimals[kind]));
    addChild(scaled(LoadSprite(spColours[colour]), kRingScale));
}

void NLHistoryItem::addSpecial(int special)
{
    addChild(LoadSprite(spSpecialGround));
    addChild(LoadSprite(spSpecials[special]))->setY(0);
}

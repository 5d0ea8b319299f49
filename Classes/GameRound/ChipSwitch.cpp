#include "GameRound/ChipSwitch.h"

#include "Audio.h"
#include "GameRound/BetBook.h"
#include "Part/ActiveNumber.h"
#include "Part/WidgetKit.h"

namespace SrcChipSwitch {
const ButtonInfo3 btSwitch{"image_game_forest_bet_bet_switch.png", 2};
const LabelAtlasInfo lbChip{"image_num_num_3.png", '0', 10, {0, 18}};
constexpr int kMostDigits = 8;
} // namespace SrcChipSwitch

using namespace SrcChipSwitch;

ChipSwitch::ChipSwitch(BetBook& book) : mBook(book), mChipNumber(new ActiveNumber(lbChip, 0, kMostDigits))
{
    addButton(this, btSwitch, [this] {
        mBook.switchBetOnce();
        updateBet();
        Audio::getInstance()->play("sound_shark_bet_switch.mp3");
    });
    addChild(mChipNumber);
    // A player who comes in after betting has closed sees the chip that his next bet will take.
    mChipNumber->setNumber(mBook.getCurrentBetOnce(), false);
}

void ChipSwitch::updateBet()
{
    mChipNumber->setNumber(mBook.getCurrentBetOnce(), true);
}

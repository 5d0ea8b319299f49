#include "GameRound/ChipSwitch.h"

#include "Audio.h"
#include "GameRound/BetBook.h"
#include "Part/ActiveNumber.h"
#include "Part/WidgetKit.h"

namespace SrcChipSwitch {
constexpr int kMostDigits = 8;
} // namespace SrcChipSwitch

using namespace SrcChipSwitch;

ChipSwitch::ChipSwitch(BetBook& book) : ChipSwitch(book, Look{}) {}

ChipSwitch::ChipSwitch(BetBook& book, const Look& look)
    : mBook(book), mChipNumber(new ActiveNumber(look.chip, 0, kMostDigits))
{
    if (look.ground)
        addChild(LoadSprite(*look.ground));
    addButton(this, look.button, [this] {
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

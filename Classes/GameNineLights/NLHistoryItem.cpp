/*
 * Chooses the picture for one past result, an animal or a special, and holds it as a child. One
 * test guards both the constructor and `make`, so neither reads a table with a bad index.
 */
#include "GameNineLights/NLHistoryItem.h"

#include "GameNineLights/NLDataMng.h"
#include "GameNineLights/NLHistoryAnimal.h"
#include "GameNineLights/NLHistorySpecial.h"

NLHistoryItem::NLHistoryItem(int special, int extra, int cell)
{
    if (!canShow(special, cell))
        return;
    if (special == NLHis::kNoSpecial)
        addChild(new NLHistoryAnimal(NLPlaying::Kind[size_t(cell)], NLPlaying::Color[size_t(cell)]));
    else
        addChild(new NLHistorySpecial(special, extra));
}

bool NLHistoryItem::canShow(int special, int cell)
{
    // The range is tested before `Kind` is read. A lotus cell is refused, having no animal to
    // show.
    if (special == NLHis::kNoSpecial)
        return cell >= 0 && cell < NLPlaying::kRingSize && NLPlaying::Kind[size_t(cell)] != NLPlaying::kLotusKind;
    return special >= 0 && special < NLHistorySpecial::kKindCount;
}

NLHistoryItem* NLHistoryItem::make(const NLHis& entry)
{
    return canShow(entry.kind, entry.cell) ? new NLHistoryItem(entry.kind, int(entry.extra), entry.cell) : nullptr;
}

/*
 * Turns what the data hub holds at the moment of the call into item texts, level progress and red
 * marks. The description functions build on one another: the lookup by id passes an item's
 * contents to the list overload, which calls the single-pair overload for each line.
 */
#include "Global.h"

#include "Config/TextMng.h"
#include "Data/AchieveMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Formatting.h"
#include "Data/ItemMng.h"
#include "Data/LevelUpInfoMng.h"
#include "Data/MailMng.h"
#include "Data/StateMng.h"
#include "Protocol/GameLib.h"
#include "velk/Convert.h"

#include <algorithm>

namespace Global {

std::string GetDescript(CItemPair pair, int multiplier)
{
    // Unsigned, so that no count from the wire can overflow it.
    const auto total = static_cast<int64_t>(static_cast<uint64_t>(pair.count) * multiplier);
    // The comma formatter gets an unsigned number, so a negative total takes the other path: 3
    // times -2 wraps in the product and comes back as -6.
    const std::string count = total >= 0 ? formatCoinWithComma(uint64_t(total)) : velk::NumToString(total);
    return TextMng::getFmt("ItemAndCount_S_S", DataMng::Get()->items().getItemInfo(pair.id)->name, count);
}

std::string GetDescript(const std::vector<CItemPair>& pairs, int multiplier)
{
    std::vector<std::string> lines;
    for (const CItemPair& pair : pairs)
        lines.push_back(GetDescript(pair, multiplier));
    return pack(lines);
}

std::string GetDescriptByPid(int propId)
{
    return GetDescript(DataMng::Get()->items().getItemInfo(propId)->contents);
}

float getExpPercent(int level, uint64_t exp)
{
    const auto need = static_cast<uint64_t>(getExpNeedForLevel(level));
    // With 200 needed, 50 gives 0.25 and 200 gives 1, but 201 gives 0.
    return exp > need ? 0 : static_cast<float>(exp) / static_cast<float>(need);
}

bool hasNewActivity()
{
    return DataMng::Get()->canSignIn;
}

bool hasNewMail()
{
    return std::ranges::any_of(DataMng::Get()->mail().mails(),
                               [](const auto& mail) { return mail->hasAttachment || !mail->read; });
}

bool hasAvatarMark()
{
    DataMng& data = *DataMng::Get();
    return data.state().hasNewAvatar() || data.levelUpInfo().canGet(data.self->level) || data.state().hasNewProp() ||
           data.achievements().hasAnyNewAchieve();
}

} // namespace Global

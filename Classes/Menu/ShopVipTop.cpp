#include "Menu/ShopVipTop.h"

#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Guarded.h"
#include "Part/ShopVipInfoBar.h"

namespace {

const CPlayerDetailInfo& self()
{
    return *DataMng::Get()->self;
}

} // namespace

ShopVipTop::ShopVipTop()
{
    mLevel = self().vipLevel;
    mBar = addChild(new ShopVipInfoBar(mLevel, self().vipExp));
    listen(DataMng::Get()->self->infoChanged, this, [this] { rebuildIfChanged(); });
}

// The bar draws its fill once, so a change builds a new one. The level counts too: the experience of a rise comes
// before the new level, and a bar that heard only the first would ask for a negative charge to the level it has.
void ShopVipTop::rebuildIfChanged()
{
    if (mBar->getExp() == self().vipExp && mLevel == self().vipLevel)
        return;
    mBar->removeFromParent();
    mLevel = self().vipLevel;
    mBar = addChild(new ShopVipInfoBar(mLevel, self().vipExp));
}

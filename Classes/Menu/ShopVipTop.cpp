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
    mBar = addChild(new ShopVipInfoBar(self().vipLevel, self().vipExp));
    listen(DataMng::Get()->self->infoChanged, this, [this] { rebuildIfChanged(); });
}

// The bar draws its fill once, so a change of experience builds a new one.
void ShopVipTop::rebuildIfChanged()
{
    if (mBar->getExp() == self().vipExp)
        return;
    mBar->removeFromParent();
    mBar = addChild(new ShopVipInfoBar(self().vipLevel, self().vipExp));
}

#include "Data/DataMng.h"

DataMng* DataMng::Get()
{
    static DataMng instance;
    return &instance;
}

bool DataMng::init()
{
    connected = false;
    poorNet = false;

    self->reset();
    players.init();
    accounts.load();
    personalData.init();
    signInDays.clear();

    games.initGame();
    items.init();
    bag.init();
    crates.init();
    vip.levels.clear();
    levelUpInfo.gifts.clear();
    commonInfo.init();
    shop.init();
    tickets.init();
    snatch.init();
    achievements.init();
    state.init();

    mail.init();
    chat.init();
    redPkgs.init();
    friends.init();
    ranks.init();
    prayers.init();
    topTexts.clear();
    return true;
}

bool DataMng::isItemCanUse(const std::shared_ptr<CItemInfo>& item) const
{
    return self->vipLevel >= item->vipLevelNeeded;
}

/// The definitions of all items: the server's, and the built-in ones that stand for the player's attributes.
#pragma once

#include "Data/CItemPair.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct CItemInfo {
    /// The icon's file. An icon that this client has no picture for shows the default item's.
    std::string imageName() const;

    int id = 0;
    int vipLevelNeeded = 0;
    int icon = 0;
    std::string name;
    /// It may be given to another player.
    bool canSend = false;
    bool builtIn = false;
    std::string text;
    /// What opening it yields.
    std::vector<CItemPair> contents;
};

class ItemMng {
public:
    /// Leaves only the built-in items.
    void init();

    /// Replaces any definition with that id.
    void addItemInfo(const CItemInfo& info);
    /// An unknown id gives the default item.
    std::shared_ptr<CItemInfo> getItemInfo(int id) const;

private:
    std::map<int, std::shared_ptr<CItemInfo>> mItems;
};

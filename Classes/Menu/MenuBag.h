/// The items that the player owns, four to a row in a scrolling grid. A tap explains an item, opens the ticket store,
/// or opens the item's detail, from which it is opened or given away.
#pragma once

#include "Menu/MenuFramed.h"
#include "Part/CellGrid.h"

struct res_bag_items;

class MenuBag : public MenuMidBase {
public:
    static constexpr int kColumns = 4;
    /// Shown however few items there are.
    static constexpr int kLeastRows = 2;

    /// From the lobby: asks the server for the bag.
    static void OpenBag();

    /// Without the server, the bag lays out as the hub last had it.
    explicit MenuBag(bool syncFromServer);

    void syncServerData();
    void updateContainer();

    /// Files a bag reply into the hub: the tickets and keys of the own record before the server's items.
    static void take(const res_bag_items& reply, bool withTickets);

private:
    void tap(int index);

    CellGrid* mGrid = nullptr;
};

/// An empty cell of the bag.
class BagBlank : public velk::MyNode {
public:
    BagBlank();
};

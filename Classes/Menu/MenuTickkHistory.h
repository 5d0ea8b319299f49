/// The player's past exchanges of lottery tickets, six to a page: the server sends them in parts, and the list is laid
/// out once the last has come.
#pragma once

#include "Menu/MenuFramed.h"

struct res_get_tickets_history;
namespace engine {
class ScrollView;
}

class MenuTickkHistory : public MenuMidBase {
public:
    MenuTickkHistory();

    /// Asks for the history anew.
    void updateData();
    /// Lays the rows out from the hub's history.
    void updateContainer();

    /// Rows that the list holds now.
    size_t rowCount() const { return mRows; }

private:
    /// Takes one part of the history.
    static void onUpdateData(const res_get_tickets_history& part);

    engine::ScrollView* mScroll = nullptr;
    engine::Node* mContainer = nullptr;
    size_t mRows = 0;
};

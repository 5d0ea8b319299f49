/// Gives pieces of one bag item to another player, named by id: the count goes from 1 up to what is owned.
#pragma once

#include "Menu/MenuFramed.h"

class ItemProp;
class TextButton;
struct res_exchange_items;

class MenuGive : public MenuFatBase {
public:
    /// `onDone` runs after a give that the server has taken; it may be empty.
    MenuGive(int bagIndex, std::function<void()> onDone);

    /// Holds the count between 1 and the count owned, and shows it.
    void updateCount();
    /// A number typed for the receiver; one that cannot be a player's id leaves none.
    void setGiveID(int64_t id);

    /// The text-table key that refuses the give, or null when it may go.
    static const char* refusalOf(uint32_t receiverId, uint32_t selfId, int count, int owned);

private:
    void buildReceiver();
    void buildCount();
    void askReceiver();
    void confirm();
    void send();
    void given(const res_exchange_items& reply);

    uint32_t mReceiverId = 0;
    int mItemId = 0;
    int mOwned = 0;
    int mCount = 1;
    std::function<void()> mOnDone;
    ItemProp* mIcon = nullptr;
    TextButton* mReceiver = nullptr;
    TextButton* mDown = nullptr;
    TextButton* mUp = nullptr;
    TextButton* mGive = nullptr;
    engine::Label* mCountLabel = nullptr;
};

/// The lottery-ticket store: the server's prizes in a grid of three columns, with what each costs and whether any are
/// left, the player's tickets, and the way to the delivery form and to the history of exchanges. A tap on a prize
/// checks the stock, the VIP level, the tickets and the delivery data, and then asks the server to exchange.
#pragma once

#include "Menu/MenuFramed.h"

#include <functional>
#include <vector>

class ScrollViewEx;
class TickkNode;
struct CTicketsUse;
struct res_exchange_tickets;
struct res_ticket_store_list;

class MenuTickk : public MenuMidBase {
public:
    static constexpr int kColumns = 3;

    MenuTickk(std::function<void()> onClose, bool showBack);

    bool onClose() override;
    bool onBack() override;

    /// Shows the balance, and keeps it in step with the own record.
    void tryUpdateMyTicket();
    /// Asks the server for the prizes.
    void updateData();
    /// Lays the grid out anew from the hub's list.
    void updateContainer();
    /// A tap on the grid, in the grid's own coordinates less its offset.
    void onTap(engine::Vec2 point);

    const std::vector<TickkNode*>& cells() const { return mCells; }
    bool takesTaps() const;

    /// The key of the tip that stops the exchange, or null when it may go: checked in this order.
    static const char* refusalOf(const CTicketsUse& prize, int vipLevel, int tickets, bool hasDelivery);
    /// Why the server refused, in the player's words.
    static std::string failureText(uint8_t result);

private:
    void buildButtons();
    void buildGrid();
    void tapped(const CTicketsUse& prize);
    void exchange(int goodsId);
    void exchanged(const res_exchange_tickets& reply);
    void listed(const res_ticket_store_list& reply);
    void setTouchWhileWaiting();

    engine::Label* mBalance = nullptr;
    engine::Node* mContainer = nullptr;
    std::function<void()> mOnClose;
    uint32_t mShownTickets = 0;
    ScrollViewEx* mScroll = nullptr;
    std::vector<TickkNode*> mCells;
};

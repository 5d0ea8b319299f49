/// The glowing button of the store and the VIP shop that leads to the VIP privileges.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class MenuStoreToVip : public velk::MyNode {
public:
    /// `vipShopFlag` is handed to the VIP dialog: 0 makes its own button lead to the store, any other value to the
    /// VIP shop. `toClose` leaves its parent when the VIP dialog opens; it may be null.
    MenuStoreToVip(int vipShopFlag, engine::Node* toClose);
};

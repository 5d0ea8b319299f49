/// The entries to the store and its offers. Each is built around its origin, and placed by its owner.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class ButtonStore : public velk::MyNode {
public:
    ButtonStore();
};

class ButtonVip : public velk::MyNode {
public:
    ButtonVip();
};

class ButtonFirstBuy : public velk::MyNode {
public:
    ButtonFirstBuy();
};

/// Opens the daily packs for VIPs.
class ButtonVipStore : public velk::MyNode {
public:
    ButtonVipStore();
};

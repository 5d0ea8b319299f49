/// What one VIP level offers: a page of the VIP dialog.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class MenuVipPage : public velk::MyNode {
public:
    /// Page 0 is VIP 1. There are pictures for as many pages as `kPageCount`.
    explicit MenuVipPage(int page);

    static constexpr int kPageCount = 10;
};

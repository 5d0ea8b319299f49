/// What a mail holds to collect: up to eight items on a panel, in rows of four.
#pragma once

#include "Data/CItemPair.h"
#include "velk_engine2dx/BaseNodes.h"

#include <vector>

class MenuMailAtt : public velk::MyNode {
public:
    explicit MenuMailAtt(const std::vector<CItemPair>& items);
};

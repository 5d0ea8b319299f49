/// The picture of a prize of the ticket store. The prizes' pictures come with the tickets' resource group; until that
/// is in place a loading picture stands in.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class TickkItem : public velk::MyNode {
public:
    explicit TickkItem(int goodsId);

    /// Shows the prize's picture, or the error picture when there is none.
    void loadOk();

    static std::string pictureOf(int goodsId);

private:
    int mGoodsId;
};

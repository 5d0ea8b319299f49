/// The players of the gold shark room beside the bet panel. Each fill shows the top of the list, and the amounts come
/// in without a bounce.
#pragma once

#include "GameRound/RoundUserList.h"

/// A player's row in the gold shark room's list.
class GSOtherUserItem : public RoundUserRow {
public:
    GSOtherUserItem();
};

class GSUserList : public RoundUserList {
public:
    GSUserList();

    /// The rows keep their scores when the hall's scores are refreshed.
    void updateScore() override {}

private:
    RoundUserRow* newRow() const override { return new GSOtherUserItem; }
};

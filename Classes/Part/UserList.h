/// The panel beside a game's table: the player's own profile above a list of the others in the room.
#pragma once

#include "Part/OtherUserNode.h"
#include "Part/SimpleProfileNode.h"
#include "engine/Touch.h"

/// Each game derives its own list, which decides the rows' class, their order and what they show.
class UserList : public velk::MyNode {
public:
    UserList();

    void updateMyInfo() { mProfile->updateInfo(); }
    void updateMyScore() { mProfile->updateScore(); }
    /// Refreshes the rows' scores.
    virtual void updateScore() {}

    SimpleProfileNode* profile() const { return mProfile; }
    MyTableView* table() const { return mTable; }
    size_t rowCount() const { return mTable->rows().size(); }

    template <std::derived_from<OtherUserNode> Row = OtherUserNode>
    Row* rowAt(size_t index) const
    {
        return static_cast<Row*>(mTable->rows().at(index).get());
    }

    /// Drops rows from the end or appends new ones, and reloads the table.
    template <std::derived_from<OtherUserNode> Row = OtherUserNode>
    void setRowCount(size_t count)
    {
        auto& rows = mTable->rows();
        while (rows.size() < count)
            rows.emplace_back(new Row);
        rows.resize(count);
        mTable->updateData();
    }

protected:
    /// For a list that stands over what takes touches of its own: what lands on the panel stays with the list.
    void keepTouches() { mTouch->swallows = true; }

private:
    engine::TouchListener* mTouch = nullptr;
    MyTableView* mTable = nullptr;
    SimpleProfileNode* mProfile = nullptr;
};

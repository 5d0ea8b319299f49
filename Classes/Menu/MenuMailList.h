/// The list page of the mailbox: a row for each mail, newest first, or a word that there is none.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class MyTableView;

class MenuMailList : public velk::MyLayer {
public:
    /// `onSelect` gets the mail id of a tapped row.
    explicit MenuMailList(std::function<void(int mailId)> onSelect);

    void updateTable();

private:
    std::function<void(int)> mOnSelect;
    MyTableView* mTable = nullptr;
    engine::Node* mNoMail = nullptr;
};

/// One bag entry in detail: its count, the VIP level that opens it, whether it may be given, its description and what
/// opening it yields. Opens it a piece at a time, and hands over to the give dialog.
#pragma once

#include "Menu/MenuFramed.h"

class ItemProp;
struct res_open_item;

class MenuProp : public MenuFatBase {
public:
    /// `onChanged` runs once as the dialog closes, if something was opened; it may be empty.
    MenuProp(int bagIndex, std::function<void()> onChanged);

    /// Shows the entry's count, or closes the dialog when none is left.
    void updateInfo();
    bool onClose() override;

private:
    void buildInfo(int itemId);
    void buildContents(int itemId);
    void buildButtons(int itemId);
    void open(int itemId);
    void opened(const res_open_item& reply, int itemId);
    void give();
    /// Lowers the entry's count by one, if the bag still has it.
    void takeOne();

    int mBagIndex;
    bool mChanged = false;
    std::function<void()> mOnChanged;
    ItemProp* mIcon = nullptr;
};

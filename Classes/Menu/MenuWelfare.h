/// A gift that the server offers by itself. A gift that can be claimed is collected also when the dialog is closed.
#pragma once

#include "Menu/MenuFramed.h"
#include "Protocol/GiftMessages.h"

class MenuWelfare : public MenuMidBase {
public:
    static constexpr size_t kMostShown = 4;

    explicit MenuWelfare(const res_gift_list& gift);

    /// Closes the dialog at once, or collects the gift first; the dialog closes itself.
    bool onClose() override;

private:
    void buildItems();
    void buildBottom();
    void collect();
    void onCollected(const res_gift_get& reply);

    res_gift_list mGift;
    bool mCollecting = false;
};

/// The game scene's overlay for dialogs.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class MenuLayer : public velk::MyLayer {
public:
    MenuLayer();

    /// Adds at once, like `addChild`.
    void addChildDelay(engine::Node* node) { addChild(node); }
    /// Shows the node once no dialog is open. Of several that wait, the newest comes first.
    void addChildWhenIdle(engine::Node* node) { mPending.emplace_back(node); }

    /// Opens the timed crates, unless they are open.
    void showMenuBox();
    void updateMenuBox();

private:
    /// The pictures of dialogs that have closed since the last look go, unless something else shows them.
    void letGoOfClosedDialogs();
    void showPending();

    std::vector<engine::Ref<engine::Node>> mPending;
    engine::WeakRef<engine::Node> mMenuBox;
    size_t mDialogsSeen = 0;
};

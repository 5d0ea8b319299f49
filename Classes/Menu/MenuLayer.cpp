#include "Menu/MenuLayer.h"

#include "Screens.h"
#include "velk/Log.h"

namespace {

constexpr float kPendingInterval = 0.5f;

} // namespace

MenuLayer::MenuLayer()
{
    schedule("show", kPendingInterval, [this] { showPending(); });
}

void MenuLayer::showMenuBox()
{
    if (mMenuBox) {
        velk::Log::Verbose(velk::kTraceTag, "menu box has show");
        return;
    }
    mMenuBox = Screens::makeCrateBox([this] { mMenuBox = {}; });
    if (mMenuBox)
        addChild(mMenuBox.get());
}

void MenuLayer::updateMenuBox()
{
    if (mMenuBox)
        Screens::updateCrateBox(*mMenuBox);
}

void MenuLayer::showPending()
{
    if (mPending.empty() || childCount() > 0)
        return;
    const engine::Ref<engine::Node> node = std::move(mPending.back());
    mPending.pop_back();
    addChild(node.get());
}

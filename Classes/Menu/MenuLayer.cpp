#include "Menu/MenuLayer.h"

#include "Screens.h"
#include "engine/Texture.h"
#include "velk/Log.h"

namespace {

constexpr float kPendingInterval = 0.5f;

} // namespace

MenuLayer::MenuLayer()
{
    schedule("show", kPendingInterval, [this] {
        letGoOfClosedDialogs();
        showPending();
    });
}

// A dialog is closed by leaving this layer, from anywhere: fewer of them than at the last look means that one went.
void MenuLayer::letGoOfClosedDialogs()
{
    if (childCount() < mDialogsSeen)
        engine::textures::removeUnusedAtFrameEnd();
    mDialogsSeen = childCount();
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

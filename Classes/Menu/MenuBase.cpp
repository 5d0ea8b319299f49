#include "Menu/MenuBase.h"

#include "Menu/DialogKit.h"

namespace {

constexpr int kDimZ = -1;

/// Those of the open dialogs, oldest first; only the last is visible. Never destroyed, since dialogs may still be open
/// when the process ends.
std::vector<velk::MyLayerColor*>& dimLayers()
{
    static auto* const layers = new std::vector<velk::MyLayerColor*>;
    return *layers;
}

void showTopDimLayer(bool shown)
{
    if (!dimLayers().empty())
        dimLayers().back()->setVisible(shown);
}

} // namespace

void MenuBase::onEnterFinished()
{
    if (!mDim)
        mDim = addChild(new velk::MyLayerColor(kDimColor), kDimZ);
    showTopDimLayer(false);
    dimLayers().push_back(mDim);
    showTopDimLayer(true);
}

void MenuBase::onExitStarted()
{
    if (!mDim)
        return;
    mDim->setVisible(false);
    std::erase(dimLayers(), mDim);
    showTopDimLayer(true);
}

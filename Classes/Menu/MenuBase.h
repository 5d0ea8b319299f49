/// The base of every dialog that darkens the screen behind it. Of several that are open, only the newest does.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

/// Made with `new`, shown with `GameScene::ShowMenu`, and closed by leaving its parent.
class MenuBase : public velk::MyLayer {
public:
    void closeMenu() { removeFromParent(); }

    /// Null until the dialog has entered the scene.
    velk::MyLayerColor* dimLayer() const { return mDim; }

protected:
    void onEnterFinished() override;
    void onExitStarted() override;

private:
    velk::MyLayerColor* mDim = nullptr;
};

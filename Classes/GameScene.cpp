#include "GameScene.h"

#include "GameLayerBase.h"
#include "Menu/MenuLayer.h"
#include "NoticeLayer.h"
#include "WaitLayer.h"
#include "engine/Texture.h"

namespace {

enum ZOrder { kGameZ = 0, kNoticeZ = 2, kMenuZ = 3, kWaitZ = 4, kAlertZ = 5 };

/// Within the dialog layer, over the dialogs that open with the next screen.
constexpr int kNoticeOverDialogsZ = 1;
constexpr const char* kNoticeTimer = "notices";

} // namespace

GameScene::GameScene(GameLayerBase* layer)
{
    mAlertLayer = addChild(new AlertLayer, kAlertZ);
    mWaitLayer = addChild(new WaitLayer(true), kWaitZ);
    mMenuLayer = addChild(new MenuLayer, kMenuZ);
    setGameLayer(layer);
    mNoticeLayer = addChild(new NoticeLayer, kNoticeZ);
    // Last, so that an overlay that fails to load leaves no pointer to a scene that never was.
    sCurrent = this;
}

GameScene::~GameScene()
{
    if (sCurrent == this)
        sCurrent = nullptr;
}

bool GameScene::ShowMenu(engine::Node* node)
{
    if (sCurrent)
        sCurrent->mMenuLayer->addChild(node);
    return sCurrent != nullptr;
}

bool GameScene::ShowNotice(engine::Node* notice)
{
    GameScene* scene = sCurrent;
    if (!scene)
        return false;
    scene->mNotices.emplace_back(notice);
    scene->schedule(kNoticeTimer, 0, [scene] { scene->showNotices(); });
    return true;
}

void GameScene::showNotices()
{
    if (mWaitLayer->isVisible())
        return;
    cancelTimer(kNoticeTimer);
    for (const engine::Ref<engine::Node>& notice : std::exchange(mNotices, {}))
        mMenuLayer->addChild(notice.get(), kNoticeOverDialogsZ);
}

bool GameScene::ShowMenuDelay(engine::Node* node)
{
    if (sCurrent)
        sCurrent->mMenuLayer->addChildDelay(node);
    return sCurrent != nullptr;
}

void GameScene::replaceGame(GameLayerBase* layer, engine::Projection projection)
{
    engine::stage().setProjection(projection);
    setGameLayer(layer);
}

void GameScene::setGameLayer(GameLayerBase* layer)
{
    // The pictures of the screen left behind go with it, but for those that it read ahead for this one.
    if (mGameLayer) {
        mGameLayer->removeFromParent();
        engine::textures::startScreen();
        engine::textures::removeUnusedAtFrameEnd();
    }
    mGameLayer = layer;
    if (layer)
        addChild(layer, kGameZ);
}

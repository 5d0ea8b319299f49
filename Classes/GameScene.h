/// The scene in which everything after the welcome page runs: one full-screen layer at a time, under four overlays
/// that outlive it.
#pragma once

#include "engine/Stage.h"
#include "velk_engine2dx/BaseNodes.h"

class GameLayerBase;
class MenuLayer;
class NoticeLayer;
class WaitLayer;

class MsgSceneBase : public velk::MyScene {};

/// Holds the alerts that must lie above an open wait.
class AlertLayer : public velk::MyLayer {};

class GameScene : public MsgSceneBase {
public:
    /// The layer may be null.
    explicit GameScene(GameLayerBase* layer);

    /// Null during the welcome page.
    static GameScene* Get() { return sCurrent; }

    /// Each adds the node to the dialog layer at once, or returns false when there is no game scene.
    static bool ShowMenu(engine::Node* node);
    static bool ShowMenuLit(engine::Node* node) { return ShowMenu(node); }
    static bool ShowMenuDelay(engine::Node* node);
    /// Adds the notice to the dialog layer above its dialogs, from the next frame on and once no wait is open, so
    /// that the busy overlay neither dims it nor turns its spinner over the words: for a notice that the next screen
    /// follows, which opens a wait as it comes in.
    static bool ShowNotice(engine::Node* notice);

    /// Raises an event on the full-screen layer, if there is one. The caller includes GameLayerBase.h.
    template <typename Event, typename... Arguments>
    static void notify(Event event, const Arguments&... arguments)
    {
        if (GameLayerBase* layer = sCurrent ? sCurrent->mGameLayer : nullptr)
            (layer->*event)(arguments...);
    }

    /// Dialogs, waits and alerts stay open.
    void replaceGame(GameLayerBase* layer, engine::Projection projection = engine::Projection::Flat);
    /// Does nothing: screens show the chat with `NoticeLayer::showChat`.
    void useChat(bool) {}

    AlertLayer* alertLayer() const { return mAlertLayer; }
    WaitLayer* waitLayer() const { return mWaitLayer; }
    MenuLayer* menuLayer() const { return mMenuLayer; }
    NoticeLayer* noticeLayer() const { return mNoticeLayer; }
    /// May be null.
    GameLayerBase* gameLayer() const { return mGameLayer; }

protected:
    ~GameScene() override;

private:
    void setGameLayer(GameLayerBase* layer);
    void showNotices();

    static inline GameScene* sCurrent = nullptr;

    AlertLayer* mAlertLayer = nullptr;
    WaitLayer* mWaitLayer = nullptr;
    MenuLayer* mMenuLayer = nullptr;
    NoticeLayer* mNoticeLayer = nullptr;
    GameLayerBase* mGameLayer = nullptr;
    std::vector<engine::Ref<engine::Node>> mNotices;
};

/// The base of every full-screen layer, and the events that reach whichever one is showing.
#pragma once

#include "engine/Camera.h"
#include "velk_engine2dx/BaseNodes.h"

/// The callbacks of the data hub's changes (the own score and record, mail, bag, marks and friends) hear the hub's
/// announcements; raise the others with `GameScene::notify(&GameLayerBase::onLeave)`.
class GameLayerBase : public velk::MyLayer {
public:
    explicit GameLayerBase(std::string name = {});

    /// The server has let the player leave the room; the lobby comes next.
    virtual void onLeave() {}
    /// The player's level, VIP level, experience, name or avatar.
    virtual void onSelfInfoChange() {}
    virtual void onSelfScoreChange() {}
    /// Hands the server's figure to the own record, which announces it. Flag 1 says that it includes the round's bets,
    /// so the local variation is dropped.
    virtual void onSelfScoreSync(int64_t change, int64_t score, int flag);
    virtual void onCrateInfoChange() {}
    /// A purchase has been verified.
    virtual void onShopItemUpdate(int /*shopIndex*/) {}
    /// "got-key", "level-up", "check_unlock_tip" or "check_auto_pop". The base answers "got-key" with a tip.
    virtual void onGameEvent(const std::string& name, int64_t value);
    virtual void onUpdateActivityState() {}
    virtual void onUpdateMailState() {}
    virtual void onUpdateBagState() {}
    virtual void onUpdateAvatarMark() {}
    virtual void onUpdateRankState() {}
    virtual void onUpdateFriends() {}
    virtual void onGotItem(int /*itemId*/, int64_t /*count*/) {}
    /// The application is in the foreground again.
    virtual void onResume() {}
    virtual void onPause() {}
    virtual void onOtherPlayerAction(int /*action*/, uint32_t /*uid*/, int /*value*/) {}
    virtual void onOtherPlayerScoreChange() {}
    virtual void onSnatchWin() {}

    /// A room is laid out on the narrowest screen. On a wider one its stage, and what belongs to the stage, keeps to
    /// the middle of the screen, this much further right, while what stands along the screen's edges stays there.
    static float stageShift();
    /// Moves a part of the stage, or the camera that films it, to the middle of a wider screen.
    template <typename N>
    static N* onStage(N* node)
    {
        node->setX(node->position().x + stageShift());
        return node;
    }
    /// A lens of the screen's own shape: one of the base screen's would stretch the 3D figures across a wider one.
    static engine::Lens screenLens(float fieldOfView, float nearPlane, float farPlane);
};

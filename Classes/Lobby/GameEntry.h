/// One game's machine on the lobby's game page: what every machine has in common, under the game's own parts.
///
/// The page selects, unlocks and enters; a tap on the machine only calls the callback that the game's entry was built
/// with. A game's loading layer builds the same entry with an empty callback, as its picture, and never selects it.
#pragma once

#include "Lobby/GameEntryParts.h"
#include "engine/Menu.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

#include <functional>

class GameEntryUpdate;
class SelectedLight;

class GameEntry : public velk::MyNode {
public:
    using Callback = std::function<void()>;

    /// The kind of the plain entry that stands for a game kind this build does not know.
    static constexpr int kNoGame = -1;
    static constexpr int kDownloadMarkTag = 120;
    static constexpr int kLockZ = 50;
    static constexpr int kDownloadMarkZ = 51;
    static constexpr int kUnlockTipZ = 20;

    /// The entry of that game kind, or a plain one; the callback is ignored by the plain one.
    static GameEntry* Create(int kind, Callback onTap);

    /// Only the games' entries and `Create` build one.
    explicit GameEntry(int kind);

    int gameKind() const { return mGameKind; }
    bool isLocked() const { return mLock != nullptr; }

    /// The selected look; the base shows the light and the glow.
    virtual void beginAction();
    /// Back to the resting look.
    virtual void endAction();

    /// The page switches taps off while the row is dragged.
    void setEnabledEntry(bool enabled);

    /// Breaks the lock, then `done` runs. Nothing happens, and `done` never runs, on an unlocked entry.
    void unlock(Callback done);

    /// The locked entries take turns showing their tips, each for a while: this one is `index` of `count`.
    void showUnlockTip(int index, int count);
    void hideUnlockTip();

    /// Brings the download mark or the progress bar in line with the game's resources.
    void checkDownload();
    /// True when the game may be entered now. Otherwise it asks to download, or tells that a download runs, or
    /// with `attach` starts one.
    bool tryEnterGame(bool attach);

protected:
    engine::Node* body() const { return mBody; }
    engine::Sprite* glow() const { return mGlow; }

    /// The machine's picture as a button at the body's origin, in a menu of its own, between the table's parts that
    /// lie under it and those over it.
    void buildMachine(const char* image, Callback onTap, GameEntryParts& parts, std::span<const EntryPart> table);
    /// The rock and the heartbeat of the body, with the light and the glow.
    void startBody();
    void stopBody();
    /// Plays the entry's sound once; `stopSound` silences the last one.
    void playSound(const char* file);
    void stopSound();

private:
    void buildGlow();
    void buildBadge(int badge);
    void startDownload();
    void askToDownload();

    int mGameKind;
    engine::ImageItem* mMachine = nullptr;
    GameEntryUpdate* mDownload = nullptr;
    SelectedLight* mLight;
    engine::Sprite* mGlow;
    engine::Node* mBody;
    engine::Sprite* mLock = nullptr;
    engine::Sprite* mUnlockTip = nullptr;
    int mSoundId = -1;
};

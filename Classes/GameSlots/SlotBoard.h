/// The playing surface of a slot machine: its grid of symbols, pay lines, meters, buttons and bet rocker, and the one
/// spin machine that both machines and all their boards share. A spin runs from the start tap to the return to idle
/// as a chain of named timers; each step cancels its own timer, so the start button and a timer may lead to the same
/// step. The server has settled the spin before it answers: the screen only leaves the stake out of the shown score
/// at the start, and the win out of it until the player collects.
#pragma once

#include "GameSlots/SlotLook.h"
#include "velk_engine2dx/BaseNodes.h"

class ActiveNumber;
class SlotBet;
class SlotBigWin;
class SlotBonusFlag;
class SlotCards;
class SlotFullWin;
class SlotLines;
namespace engine {
class ImageItem;
class Sprite;
} // namespace engine

class SlotBoard : public velk::MyLayer {
public:
    enum State : int {
        kIdle = 0,
        kRolling = 2,      ///< Waiting for the server.
        kStopping = 3,     ///< A column stops every 0.3 s.
        kStopped = 4,      ///< All at once, for the length of a landing.
        kShowingLines = 5, ///< One winning line after the other.
        kShowingAct = 6,   ///< All winning cells, or the full board.
        kCollecting = 7,   ///< The bonus game, then waiting for the collection.
        kScoring = 8,      ///< The win joins the score.
    };
    enum AutoMode : int { kManual = 0, kAuto = 1, kFastAuto = 2 };

    /// Where the main layer puts a board, and the bonus game over it.
    static constexpr float kScale = 0.9765625f;
    static constexpr engine::Vec2 kPosition{318, -9};
    /// The board's pictures are this wide before the scale.
    static constexpr float kArtWidth = 1024;
    /// The text of the special room's summary, with the amount that the spin brought.
    static constexpr const char* kSummaryKey = "GetScoresTipsByOpenJinLongTreasureChest_L";

    /// `onStart` runs at every spin's start, sent or not; `onTurnEnd` first thing at every return to idle. The
    /// special room plays one spin at no chosen bet, and leaves after it.
    SlotBoard(const SlotLook& look, std::function<void()> onStart, std::function<void()> onTurnEnd,
              bool lastJP = false);
    ~SlotBoard() override;

    /// The start button: the spin's next step.
    void onNextStep();
    void _endAuto();
    /// Rolls the score meter to the shown score.
    void updateMyScore();

    /// Whether the player may leave now. If not, and no bonus game or overlay is up, the spin moves on a step.
    bool tryLeave();

    /// The special room's summary leaves the room, so it waits while the room has more of the spin to show over the
    /// board: it comes once released, or at the spin's end if that is later.
    void holdSummary() { mSummaryHeld = true; }
    void releaseSummary();

    int state() const { return mState; }
    int autoMode() const { return mAutoMode; }
    bool awaitingReply() const { return mAwaitingReply; }
    /// A bonus game or an overlay is up, which leaving must not cut short.
    bool isShowing() const;
    const ActiveNumber& winNumber() const { return *mWinNumber; }
    int spinCount() const { return mSpinCount; }
    /// What the last spin's lines or full board paid, and its bonus game.
    int64_t lineWin() const { return mResult.win; }
    int64_t bonusWin() const { return mBonusWin; }
    bool isLastJP() const { return mLastJP; }

protected:
    const SlotLook& look() const { return mLook; }

private:
    void buildDecor();
    void buildCells();
    void buildButtons();
    void buildMeters();

    // The steps of a spin, in their order.
    void _tryStart();
    void _startRoll();
    void onSpinAnswer(const SlotSpinBody* answer);
    void refuseSpin(int code);
    void loseSpin();
    void abandonSpin();
    void askServerScore();
    void endLostSpecialSpin(engine::WeakRef<engine::Node> told);
    void _tryStopRolling();
    void _stopRolling();
    void _stopNext();
    void _stopCol(int column);
    void _quickStop();
    void _showResult();
    void _showGlow();
    void showNextLine();
    void _showAct();
    void _showWin();
    void _enterBonus();
    void closeForBonus();
    void startBonusGame();
    void onBonusEnd();
    void _checkScore();
    void _getScore();
    void _nextTurn();
    void _wait();

    void _switchButtonsRun();
    void _switchButtonsWait();
    void _updateBet();
    void _normalAll();
    void _greyAll();
    void _hideAllBorders();
    void _resetCards();
    void _startBGAni();
    void _stopBGAni();
    void stopSounds();

    void onAutoButton();
    void onLinesButton();
    void stepBet(int by);
    void onTouchEnded(engine::Vec2 world);

    int64_t currentBet() const;
    /// The cells of a line win, from the end where its run begins.
    std::vector<int> cellsOf(const Slot::WinResult::LineWin& win) const;
    void setScoreVar(int64_t variation);
    void playActSounds();
    void leaveForScoreCeiling();
    void congratulate();
    void showSummary();

    const SlotLook& mLook;
    std::function<void()> mOnStart;
    std::function<void()> mOnTurnEnd;
    bool mLastJP;
    std::shared_ptr<SlotCards> mCards;

    std::vector<engine::Sprite*> mCells;
    std::vector<engine::Sprite*> mBorders;
    std::vector<uint8_t> mSymbols;
    std::vector<int> mHits;
    std::vector<engine::Sprite*> mFigures;
    SlotLines* mLines = nullptr;
    SlotBet* mBet = nullptr;
    engine::ImageItem* mBtStart = nullptr;
    engine::ImageItem* mBtAuto = nullptr;
    engine::ImageItem* mBtFullWin = nullptr;
    engine::ImageItem* mBtHelp = nullptr;
    engine::ImageItem* mBtLines = nullptr;
    ActiveNumber* mScoreNumber = nullptr;
    ActiveNumber* mLineBetNumber = nullptr;
    ActiveNumber* mTotalBetNumber = nullptr;
    ActiveNumber* mWinNumber = nullptr;

    SlotFullWin* mFullWin = nullptr;
    SlotBigWin* mBigWin = nullptr;
    SlotBonusFlag* mBonusFlag = nullptr;
    bool mBonusRunning = false;

    Slot::WinResult mResult;
    int64_t mBonusWin = 0;
    int mState = kIdle;
    int mAutoMode = kManual;
    bool mAwaitingReply = false;
    bool mLinesShown = false;
    int mGlowIndex = 0;
    int mNextStopColumn = 0;
    unsigned mStoppedMask = 0;
    int mSpinCount = 0;
    /// Spins that the server answered with a board, a refused one not counted.
    int mSpinsPlayed = 0;
    bool mSummaryHeld = false;
    /// The special spin is over and its summary held.
    bool mSummaryDue = false;
    int64_t mLastActionTime = 0;
    engine::Vec2 mTouchStart;
    std::vector<int> mSoundIds;
};

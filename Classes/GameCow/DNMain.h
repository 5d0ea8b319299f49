/// The cow game's full-screen layer: the banker, four hands to bet on, the chips on the table, the jackpot, the
/// countdown, the chip buttons and the room's players.
///
/// It follows the model's phase with polls: the deal and the bets, sent each second while the player has some on the
/// table; the final bets when betting closes; then the banker's hand and the four others turned one after another,
/// each area's result, and the chips moving between the banker, the areas and the winners. A player who comes in
/// after betting has closed watches the table until the next round begins.
#pragma once

#include "GameRound/RoundMainLayer.h"
#include "Rules/NNPLaying.h"

#include <array>

class DNBetArea;
class DNCards;
class DNCoinsHeap;
class DNDataMng;
class DNJP;
class DNTime;
class MenuNotice;
class TextButton;

class DNMain : public RoundMainLayer {
public:
    static constexpr int kChipButtons = 4;

    DNMain();

    void selectButton(int index);
    void clearAllMyBet(bool blink);
    void updateMyBetAt(int area);
    void updateAllPlayersBet(bool roll);
    void startBetState();
    void startSyncLastBet();
    void startRunResult();
    void openCards();
    void payCoins();

    DNBetArea* area(int index) const { return mAreas.at(size_t(index)); }
    DNCards* hand(int index) const { return index == -1 ? mBankerHand : mHands.at(size_t(index)); }
    DNCoinsHeap* heaps() const { return mHeaps; }
    DNJP* jackpot() const { return mJackpot; }
    TextButton* chipButton(int index) const { return mChipButtons.at(size_t(index)); }
    TextButton* cancelButton() const { return mCancelButton; }
    int selectedButton() const { return mSelected; }
    bool isFirstBet() const { return mFirstBet; }

protected:
    void onEnterFinished() override;

private:
    void buildTable();
    void buildButtons();
    void buildAreas();
    void buildHands();
    void buildCorners();

    void _onAreaTouched(int area);
    void onCancel();
    void _startTick();
    void _betTick();
    void _syncLastTick();
    void _runResultTick();
    void payHeaps();
    void payPlayers();
    void endPayment();

    DNDataMng& mGame;
    /// The table's parts, as they stand on the narrowest screen: on a wider one it moves to the right, away from the
    /// list of players.
    engine::Node* mTable = nullptr;
    std::array<DNBetArea*, NNPLaying::kAreaCount> mAreas{};
    DNCards* mBankerHand = nullptr;
    std::array<DNCards*, NNPLaying::kAreaCount> mHands{};
    std::array<TextButton*, kChipButtons> mChipButtons{};
    TextButton* mCancelButton = nullptr;
    DNTime* mCountdown = nullptr;
    DNCoinsHeap* mHeaps = nullptr;
    DNJP* mJackpot = nullptr;
    int mSelected = 0;
    /// The areas blink until the player's first bet of the round.
    bool mFirstBet = true;
    /// While the player waits for the first round.
    MenuNotice* mLateNotice = nullptr;
};

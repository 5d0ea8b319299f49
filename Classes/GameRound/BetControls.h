/// Clear, bet again and the automatic bet again beside a wheel's areas, with what they do to the player's bets and
/// the sounds of a refusal.
#pragma once

#include "engine/Menu.h"
#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Descriptors.h"

#include <functional>

class BetBook;

class BetControls : public velk::MyNode {
public:
    struct Look {
        velk::engine2d_helper::ButtonInfo3 again;
        velk::engine2d_helper::ButtonInfo3 clear;
        velk::engine2d_helper::ButtonInfo3 autoOff;
        velk::engine2d_helper::ButtonInfo3 autoOn;
    };

    /// `changed` follows each change that they make to the player's bets, so that the areas show them. Clear starts
    /// enabled when there are bets; bet again when last round had some, or with `againFromLastBets` false when this
    /// one has.
    BetControls(const Look& look, BetBook& book, bool againFromLastBets, std::function<void()> changed);

    void setClearEnabled(bool on) { mClear->setEnabled(on); }
    void setAgainEnabled(bool on) { mAgain->setEnabled(on); }
    /// Enables clear when the player has bets.
    void followMyBets();
    /// When it is on: places last round's bets, and switches itself off at a refusal, opening the store when the
    /// score is short. Silent.
    void autoBetAgain();
    void _useAutoBet(bool on);
    bool isAutoBet() const { return mAutoBet; }

private:
    void onClear();
    void onBetAgain();

    Look mLook;
    BetBook& mBook;
    std::function<void()> mChanged;
    bool mAutoBet = false;
    engine::ImageItem* mAgain;
    engine::ImageItem* mClear;
    engine::ImageItem* mAuto;
};

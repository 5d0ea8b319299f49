/*
 * Turns presses on the three buttons into calls on the shared bet book, then answers with a sound,
 * a new button state and the callback that lets the areas redraw. The manual repeat and the
 * automatic one make the same call on the book and differ at a refusal: the first answers with a
 * sound, the second switches itself off.
 */
#include "GameRound/BetControls.h"

#include "Audio.h"
#include "GameRound/BetBook.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

BetControls::BetControls(const Look& look, BetBook& book, bool againFromLastBets, std::function<void()> changed)
    : mLook(look), mBook(book), mChanged(std::move(changed))
{
    Menu* menu = addChild(CreateMenu());
    const bool noBets = Rules::sum32(mBook.myBets) == 0;
    mClear = menu->addChild(LoadButton(look.clear));
    mClear->setEnabled(!noBets);
    mAgain = menu->addChild(LoadButton(look.again));
    mAgain->setEnabled(againFromLastBets ? Rules::sum32(mBook.lastBets) != 0 : !noBets);
    mAuto = menu->addChild(LoadButton(look.autoOff));
    mClear->setCallback([this] { onClear(); });
    mAgain->setCallback([this] { onBetAgain(); });
    mAuto->setCallback([this] {
        Audio::getInstance()->play("sound_press_1.mp3");
        _useAutoBet(!mAutoBet);
    });
}

void BetControls::followMyBets()
{
    // This only ever enables. Without bets the button keeps the state it had, so disabling it is
    // left to onClear() and the owner.
    if (Rules::sum32(mBook.myBets) != 0)
        mClear->setEnabled(true);
}

void BetControls::onClear()
{
    if (mBook.clearMyBets()) {
        Audio::getInstance()->play("sound_shark_bet_cc.mp3");
        mClear->setEnabled(false);
    } else {
        Audio::getInstance()->play("sound_shark_time.mp3");
    }
    // Runs after a refusal too, so the callback must not assume that the bets have changed.
    mChanged();
}

void BetControls::onBetAgain()
{
    switch (mBook.betAgain_()) {
    case BetBook::kPlaced:
        Audio::getInstance()->play("sound_shark_bet_cc.mp3");
        mChanged();
        followMyBets();
        break;
    case BetBook::kAreaFull: Audio::getInstance()->play("sound_betfull.mp3"); break;
    case BetBook::kBettingClosed: Audio::getInstance()->play("sound_shark_time.mp3"); break;
    case BetBook::kNotEnoughScore:
        Audio::getInstance()->play("sound_press_1.mp3");
        Screens::openStore();
        break;
    }
}

void BetControls::_useAutoBet(bool on)
{
    mAutoBet = on;
    ResetButton(mAuto, on ? mLook.autoOn : mLook.autoOff);
}

void BetControls::autoBetAgain()
{
    if (!mAutoBet)
        return;
    const BetBook::BetCode code = mBook.betAgain_();
    // Every kind of refusal ends the automatic mode, closed betting and a full area included, so
    // it does not try again next round.
    if (code != BetBook::kPlaced) {
        _useAutoBet(false);
        if (code == BetBook::kNotEnoughScore)
            Screens::openStore();
        return;
    }
    followMyBets();
    mChanged();
}

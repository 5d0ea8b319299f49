/// The newbie offer: three small packs in a row and a larger fourth, each bought once. On some builds it shows how
/// long the offer still runs, and starts afresh when that time is up.
#pragma once

#include "Menu/MenuFramed.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <array>

class MenuNewbieItem;

class MenuNewbie : public MenuMidBase {
public:
    MenuNewbie();

    static constexpr size_t kPackCount = 4;

private:
    void buildPacks();
    void showOffers();
    void buildCountdown();
    void countDown();

    std::array<MenuNewbieItem*, kPackCount> mPacks{};

    engine::Label* mRestTime = nullptr;
    engine::Sprite* mTimeFrame = nullptr;
    engine::Sprite* mTimeCaption = nullptr;
    bool mCountdownShown = false;
};

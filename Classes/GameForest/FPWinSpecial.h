/// The full-screen announcement of a forest party special: beams and a halo behind the special's title, which drops
/// in and leaves a fading echo; lightning strikes for a double win. Nothing beneath can be touched while it shows.
/// It shrinks away after some 2.5 s and calls back.
#pragma once

#include "Part/SpecialWinShow.h"

class FPLightning;

class FPWinSpecial : public SpecialWinShow {
public:
    /// Kinds 1 to 3: the beast in all colours, all beasts of the colour, double pay. Another is logged, and the show
    /// closes at once. `onClose` may be empty.
    FPWinSpecial(int kind, std::function<void()> onClose);

    static const std::string& titleOf(int kind);
};

/// The full-screen announcement of a car special: laser fans and a halo behind its title, which drops in, leaves a
/// fading echo and, for some specials, a number; then the show shrinks away and tells the wheel.
#pragma once

#include "Part/SpecialWinShow.h"

namespace engine {
class StripLabel;
}

class GCWinSpecial : public SpecialWinShow {
public:
    /// Types 0 to 7, as the wheel picks them from the result.
    static constexpr int kTypeCount = 8;

    /// The caller adds it. A type outside 0 to 7 is logged, and the show closes at once.
    GCWinSpecial(int type, int value, std::function<void()> onClosed);

    /// The type's title picture.
    static const std::string& picture(int type);
    /// Empty when the type shows no number, or the value is 0.
    static std::string numberText(int type, int value);

private:
    void afterEcho() override;

    engine::StripLabel* mNumber = nullptr;
};

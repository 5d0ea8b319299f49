/// Deals of the cow game that whoever runs the server can ask for, to show a kind of round on purpose.
#pragma once

#include "Rules/NNPLaying.h"

namespace NNPLaying {

/// The kinds of deal, as the driver forces them.
enum DealKind : int {
    kAnyDeal = 0,
    /// The banker beats all four hands.
    kBankerSweeps = 1,
    /// All four hands beat the banker.
    kHandsSweep = 2,
    /// One of the hands is five small, and the jackpot falls.
    kJackpotDeal = 3,
};

/// A shuffled deal of that kind; an unknown kind is any deal.
Cards dealOfKind(Server& server, velk::Random& random, int kind);

} // namespace NNPLaying

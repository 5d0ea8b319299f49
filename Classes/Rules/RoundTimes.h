/// How long the phases of a round game last, in seconds. The server holds each phase this long, and the game's screens
/// fit what they show into it: each game's rules give its row, and a test of the game's screens plays every kind of
/// result on the client's clock to check that its show ends inside the result phase.
#pragma once

namespace Rules {

struct RoundTimes {
    int betting;
    /// Betting has closed; the final bets are on their way.
    int closed;
};

} // namespace Rules

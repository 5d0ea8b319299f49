/// How each store channel's SDK signs a player in: the command that starts it, and how its answer becomes the
/// credentials that the game server checks.
#pragma once

#include <string>
#include <vector>

namespace TrdLogin {

/// What the login road sends: two or more credentials go as a list, else the SDK's user text alone.
struct Credentials {
    std::string sdkUser;
    std::vector<std::string> list;
};

struct Command {
    const char* name;
    /// The button's text ("QQ", "WX" or empty) is the argument; otherwise it is empty.
    bool passesText;
};

/// Null on a channel whose SDK has no login.
const Command* loginCommand(int channel);

enum class Verdict {
    Accepted,
    /// "Error" and "AccreditFailure".
    Refused,
    /// "Error", and "AccreditFailure" followed by the answer without its first letter.
    RefusedWithReason,
    /// "AccreditFailure" in a tips box.
    RefusedQuietly,
};

/// Reads an answer. Only an accepted one changes the credentials, and a channel that sets only the list leaves the
/// user text as it was. `imei` is the device's, for the one channel that sends it.
Verdict readAnswer(int channel, const std::string& answer, const std::string& imei, Credentials& credentials);

} // namespace TrdLogin

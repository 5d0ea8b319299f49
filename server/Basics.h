/// What every part of the server shares.
#pragma once

#include <cstdint>

namespace server {

inline constexpr const char* kLogTag = "server";
inline constexpr uint16_t kGamePort = 2001;

/// The market that a client is built for. It decides the language of the server's texts and the currency.
enum class Edition { Overseas, Domestic };

/// How many days the daily sign-in runs before it starts again. A build's start-up file picks it, by the name of the
/// gate's configuration that it asks for.
enum class SignInCycle { Week, Month };

/// The gate tells a client this text, and the client's version check brings it back: that is all that the game server
/// learns of the client's build.
constexpr const char* versionOf(Edition edition, SignInCycle cycle = SignInCycle::Week)
{
    constexpr const char* texts[2][2] = {{"1.0.0", "1.0.0-30"}, {"1.0.0-cn", "1.0.0-cn-30"}};
    return texts[edition == Edition::Overseas ? 0 : 1][cycle == SignInCycle::Week ? 0 : 1];
}

/// A text for players.
struct Text {
    const char* english = "";
    const char* chinese = "";

    const char* in(Edition edition) const { return edition == Edition::Overseas ? english : chinese; }
};

} // namespace server

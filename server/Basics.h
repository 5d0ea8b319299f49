/// What every part of the server shares.
#pragma once

#include <cstdint>

namespace server {

inline constexpr const char* kLogTag = "server";
inline constexpr uint16_t kGamePort = 2001;

/// The market that a client is built for. It decides the language of the server's texts and the currency.
enum class Edition { Overseas, Domestic };

/// The gate tells a client this text, and the client's version check brings it back: that is all that the game server
/// learns of the client's build.
constexpr const char* versionOf(Edition edition)
{
    return edition == Edition::Overseas ? "1.0.0" : "1.0.0-cn";
}

/// A text for players.
struct Text {
    const char* english = "";
    const char* chinese = "";

    const char* in(Edition edition) const { return edition == Edition::Overseas ? english : chinese; }
};

} // namespace server

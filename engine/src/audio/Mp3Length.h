/// How long an MP3 plays, read from its frame headers without decoding it.
#pragma once

#include <optional>
#include <string_view>

namespace engine::audio {

/// Seconds; nothing when the bytes are not MPEG layer III, or end in the middle of a frame.
std::optional<double> mp3Length(std::string_view bytes);

} // namespace engine::audio

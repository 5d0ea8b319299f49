/// What a player hears who finds every place of the game taken, or whose connection makes way for a newcomer: that the
/// server is full, in the alert that offers to start again.
#pragma once

#include "Protocol/CoreMessages.h"
#include "server/Basics.h"

#include <optional>
#include <vector>

namespace server {

inline constexpr Text kServerFull{"The server is full. Please try again later.", "服务器已满，请稍后再试。"};

/// A newcomer who has not said which edition it is hears both languages.
ntf_interrupt_client serverFullNotice(std::optional<Edition> edition);
/// Of the notice in both languages, as it goes over the wire.
std::vector<uint8_t> serverFullFrame();

} // namespace server

/// One like a day from one player or robot to another, told to the receiver when they are online.
#pragma once

#include "Protocol/Records.h"

#include <optional>

namespace server {

class Hall;

/// The likes that the receiver has had, or none when this one was given today already.
std::optional<int64_t> like(Hall& hall, const PlayerSimpleInfo& giver, uint32_t receiver);

} // namespace server

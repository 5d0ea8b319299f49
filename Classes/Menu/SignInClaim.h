/// Claiming the day of the sign-in calendar, the same from both calendars.
#pragma once

#include "engine/Node.h"

#include <functional>
#include <string>

namespace SignInClaim {

/// Called with the day that was claimed and the text that tells of its reward.
using OnClaimed = std::function<void(int day, const std::string& tip)>;

/// Sends the claim. The hub takes the outcome, and the full-screen layer hears of it, whatever is showing by then;
/// `onClaimed` runs only while `calendar` is in the scene, and shows the tip itself. Without it the tip shows at once.
void send(engine::Node* calendar, OnClaimed onClaimed);

/// What day `day` gives the signed-in player, doubled where the player's VIP level reaches the day's mark.
std::string rewardText(int day);

/// Whether the hub's day `day` has been claimed, is today's, or waits.
enum class DayState { kClaimed, kToday, kSignedToday, kLater };
DayState stateOf(int day);

} // namespace SignInClaim

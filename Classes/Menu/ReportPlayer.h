/// Reporting a player, as the profiles, the friend requests and the letters offer it: a confirmation, then the
/// report, then a word that it has been heard.
#pragma once

#include <cstdint>
#include <functional>

/// Asks first. Once the server has answered, whatever it answers, `onReported` runs and a tip says that the report
/// has been heard; the tip shows also when the screen that asked is gone.
void confirmReport(uint32_t uid, std::function<void()> onReported = {});

class MenuAlert;
/// The confirmation that `confirmReport` shows.
MenuAlert* makeReportConfirmation(uint32_t uid, std::function<void()> onReported);

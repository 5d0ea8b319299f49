/// The server's clock, and times as text. Times are seconds since 1970.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int64_t kSecondsPerMinute = 60;
inline constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

/// Both 0 stands for no range.
struct TimeRange {
    int64_t start = 0;
    int64_t end = 0;

    bool operator==(const TimeRange&) const = default;
};

namespace Global {

void SetNow(int64_t serverTime);
/// The server's time, moved on by the device's clock. Before SetNow() it is the device's time.
int64_t Now();

/// Whether the time falls on the device's current day, counted in UTC.
bool IsToday(int64_t time);

/// The local time, by strftime.
std::string GetTimeString(const char* format, int64_t time);
/// How long ago, in its largest unit: "3 hours ago".
std::string GetTimeGapString(int64_t seconds);

/// Reads two local times such as "2017-12-1 8:00,2017-12-31 23:59"; no range unless all ten numbers are there.
TimeRange GetTime(const std::string& text);
/// Reads two times of day such as "9:30,21:0" as seconds of the day. What is missing counts as 0.
TimeRange GetDayDuration(const std::string& text);

} // namespace Global

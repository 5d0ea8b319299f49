#include "Config/GlobalTime.h"

#include "Config/TextMng.h"
#include "velk/Clock.h"
#include "velk/PerRun.h"

#include <cstdio>
#include <ctime>

namespace Global {
namespace {

constexpr int kFirstCalendarYear = 1900;

// Unsigned, so that no time from the wire can overflow it.
velk::PerRun<uint64_t> serverLead;

std::tm localTime(std::time_t time)
{
    std::tm fields{};
    return localtime_r(&time, &fields) ? fields : std::tm{};
}

int64_t fromWrittenDate(std::tm fields)
{
    fields.tm_year -= kFirstCalendarYear;
    fields.tm_mon -= 1;
    fields.tm_sec = 0;
    return std::mktime(&fields);
}

} // namespace

void SetNow(int64_t serverTime)
{
    *serverLead = static_cast<uint64_t>(serverTime) - velk::Clock::wallSeconds();
}

int64_t Now()
{
    return static_cast<int64_t>(velk::Clock::wallSeconds() + *serverLead);
}

bool IsToday(int64_t time)
{
    return time / kSecondsPerDay == velk::Clock::wallSeconds() / kSecondsPerDay;
}

std::string GetTimeString(const char* format, int64_t time)
{
    const std::tm fields = localTime(time);
    char text[128];
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

std::string GetTimeGapString(int64_t seconds)
{
    if (seconds >= kSecondsPerDay)
        return TextMng::getFmt("BeforeDays_D", seconds / kSecondsPerDay);
    if (seconds >= kSecondsPerHour)
        return TextMng::getFmt("BeforeHours_D", seconds / kSecondsPerHour);
    if (seconds >= kSecondsPerMinute)
        return TextMng::getFmt("BeforeMins_D", seconds / kSecondsPerMinute);
    return TextMng::getFmt("BeforeSecs_D", seconds);
}

TimeRange GetTime(const std::string& text)
{
    constexpr int kFieldCount = 10;
    std::tm start = localTime(velk::Clock::wallSeconds());
    std::tm end = start;
    const int count =
        std::sscanf(text.c_str(), "%d-%d-%d %d:%d,%d-%d-%d %d:%d", &start.tm_year, &start.tm_mon, &start.tm_mday,
                    &start.tm_hour, &start.tm_min, &end.tm_year, &end.tm_mon, &end.tm_mday, &end.tm_hour, &end.tm_min);
    return count == kFieldCount ? TimeRange{fromWrittenDate(start), fromWrittenDate(end)} : TimeRange{};
}

TimeRange GetDayDuration(const std::string& text)
{
    int startHour = 0, startMinute = 0, endHour = 0, endMinute = 0;
    std::sscanf(text.c_str(), "%d:%d,%d:%d", &startHour, &startMinute, &endHour, &endMinute);
    return {startHour * kSecondsPerHour + startMinute * kSecondsPerMinute,
            endHour * kSecondsPerHour + endMinute * kSecondsPerMinute};
}

} // namespace Global

#include "velk/PerRun.h"

#include <vector>

namespace velk {
namespace {

/// Made by the first value that enrols, whichever file it lies in.
std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

void startNewRun()
{
    for (const std::function<void()>& reset : resets())
        reset();
}

void atNewRun(std::function<void()> reset)
{
    resets().push_back(std::move(reset));
}
} // namespace velk

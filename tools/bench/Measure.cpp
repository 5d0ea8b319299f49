#include "Measure.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <iostream>
#include <limits>

namespace bench {
namespace {

constexpr int kBatches = 25;
constexpr size_t kSamples = 201;
constexpr double kShortestBatchSeconds = 0.005;

double threadSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double secondsPerCall(const std::function<void()>& work, int calls)
{
    const double start = threadSeconds();
    for (int i = 0; i < calls; ++i)
        work();
    return (threadSeconds() - start) / calls;
}

int callsPerBatch(const std::function<void()>& work)
{
    int calls = 1;
    while (secondsPerCall(work, calls) * calls < kShortestBatchSeconds)
        calls *= 2;
    return calls;
}

} // namespace

void report(std::string_view name, double value)
{
    std::cout << name << ' ' << value << std::endl;
}

double secondsPerCall(const std::function<void()>& work)
{
    const int calls = callsPerBatch(work);
    double best = std::numeric_limits<double>::max();
    for (int batch = 0; batch < kBatches; ++batch)
        best = std::min(best, secondsPerCall(work, calls));
    return best;
}

Comparison compare(const std::function<void()>& subject, const std::function<void()>& baseline)
{
    const int subjectCalls = callsPerBatch(subject);
    const int baselineCalls = callsPerBatch(baseline);

    Comparison best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int batch = 0; batch < kBatches; ++batch) {
        best.subject = std::min(best.subject, secondsPerCall(subject, subjectCalls));
        best.baseline = std::min(best.baseline, secondsPerCall(baseline, baselineCalls));
    }
    return best;
}

Comparison compareMedians(const std::function<double()>& subject, const std::function<double()>& baseline)
{
    std::array<double, kSamples> subjects;
    std::array<double, kSamples> baselines;
    for (size_t i = 0; i < kSamples; ++i) {
        subjects[i] = subject();
        baselines[i] = baseline();
    }
    std::ranges::sort(subjects);
    std::ranges::sort(baselines);
    return {subjects[kSamples / 2], baselines[kSamples / 2]};
}

} // namespace bench

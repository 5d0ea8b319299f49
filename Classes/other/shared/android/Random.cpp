#include "shared/android/Random.h"

#include "velk/PerRun.h"
#include "velk/Seed.h"

#include <optional>

velk::Random* Zorv::GetRandom()
{
    // Seeded at the first draw of each run.
    static velk::PerRun<std::optional<velk::Random>> random;
    if (!*random)
        random->emplace(velk::Seed::value());
    return &**random;
}

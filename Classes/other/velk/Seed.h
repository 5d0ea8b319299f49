#pragma once

#include <cstdint>
#include <optional>

/// Where every generator that is not seeded from the wire or the settings gets its seed. Thread-safe.
namespace velk::Seed {

/// The wall clock's seconds, unless the host has fixed a value.
uint32_t value();

/// Makes a run repeatable; call it before the first draw. No value goes back to the clock.
void fix(std::optional<uint32_t> seed);

} // namespace velk::Seed

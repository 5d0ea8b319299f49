#pragma once

/// The part of the crowds benchmark that floods the game with requests.

#include <filesystem>

namespace bench {

/// An honest tourist's logins beside request floods, on this build's server beside `baseline`, at the same time.
void besideFloods(const std::filesystem::path& baseline);

} // namespace bench

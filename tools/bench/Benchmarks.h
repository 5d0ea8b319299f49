#pragma once

/// Every benchmark. Each has a source file of its own, and a row in the table in main.cpp.

#include <filesystem>

namespace bench {

/// The gamehall-server of another build, which the benchmarks of the whole server measure beside this build's.
inline std::filesystem::path baselineServer;

void crowds();
void decode();
void labels();
void renames();
void returns();
void scene();
void sprites();

} // namespace bench

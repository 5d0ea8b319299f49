#pragma once

/// Every benchmark. Each has a source file of its own, and a row in the table in main.cpp.

namespace bench {

void decode();
void returns();
void scene();
void sprites();

} // namespace bench

/// A database that cannot be read, and keeping it for its owner before a new one takes its place.
#pragma once

#include <filesystem>

namespace server {

/// The code of the velk::Exception thrown when a database file is no database or is damaged inside.
inline constexpr int kDamagedDatabase = 26011;

/// Renames the file, and its -wal and -shm where they are, to a name beside it that no earlier kept copy has,
/// so that a second damage never overwrites the first. Returns where the file went. Throws velk::Exception.
std::filesystem::path setAsideDamaged(const std::filesystem::path& database);

} // namespace server

/// Small scrambled files in the document folder, written whole and read whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zorv {

/// The most data that a record can carry.
inline constexpr unsigned long kMaxRecordLength = 102396;

/// The document folder followed by the name.
std::string GetDocPath(const std::string& name);

/// Replaces the record in one step, readable by its owner only. On false the old record is still there.
bool Save(const std::string& name, const void* data, unsigned long length);

/// The record's data; empty when it is missing or damaged.
std::vector<char> Load(const std::string& name);

/// Reads a record that was saved with exactly this length. On false the buffer is untouched.
bool Load(const std::string& name, void* buffer, unsigned long length);

/// How `Save` writes: to an owner-only temporary file, which takes the path's place once it is complete.
bool replacePrivateFile(const std::string& path, std::string_view content);

/// The key of every record, derived from the settings.
uint32_t getCode();

} // namespace Zorv

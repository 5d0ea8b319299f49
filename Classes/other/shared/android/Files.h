/// Packaged resources, plain files and their digests. Safe on any thread.
#pragma once

#include <string>
#include <vector>

namespace Zorv {

/// Resources are found through the engine's search paths, so a name is its own path.
std::string GetResPath(const std::string& name);

/// A whole file; empty when it is missing. A relative name is looked up in the search paths.
std::string GetDataOfRes(const std::string& name);
std::string GetDataOfFile(const std::string& path);
std::vector<char> GetBinaryDataOfFile(const std::string& path);

/// A whole file of the document folder.
std::string GetDataOfDoc(const std::string& name);

/// Writes the bytes as they are; false when they did not all reach the file.
bool SaveDataToFile(const std::string& path, const void* data, unsigned long length);

/// Creates one folder; false when it exists already or its parent does not.
bool CreateDirector(const std::string& path);
bool IsFileExist(const std::string& path);

/// 32 lower-case hexadecimal digits; empty for a file that cannot be read.
std::string GetFileMD5(const std::string& path);
std::string GetMD5(const void* data, unsigned long length);

} // namespace Zorv

#include "shared/android/Files.h"

#include "engine/Files.h"
#include "shared/android/SaveRecord.h"
#include "velk/Log.h"
#include "velk/MD5Util.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

using velk::Log;

namespace Zorv {
namespace {

constexpr size_t kDigestChunk = 1024;
constexpr mode_t kFolderMode = 0777;

} // namespace

std::string GetResPath(const std::string& name)
{
    return name;
}

std::string GetDataOfRes(const std::string& name)
{
    return GetDataOfFile(GetResPath(name));
}

std::string GetDataOfFile(const std::string& path)
{
    return engine::files::read(path).value_or("");
}

std::vector<char> GetBinaryDataOfFile(const std::string& path)
{
    const std::string data = GetDataOfFile(path);
    return {data.begin(), data.end()};
}

std::string GetDataOfDoc(const std::string& name)
{
    return GetDataOfFile(GetDocPath(name));
}

bool SaveDataToFile(const std::string& path, const void* data, unsigned long length)
{
    std::ofstream file(path, std::ios::binary);
    if (!file) {
        Log::Verbose(velk::kTraceTag, "cannot open file %s", path.c_str());
        return false;
    }
    file.write(static_cast<const char*>(data), static_cast<std::streamsize>(length));
    // A full disk may show only when the buffer is flushed.
    file.close();
    if (!file) {
        Log::Verbose(velk::kTraceTag, "cannot write file %s", path.c_str());
        return false;
    }
    Log::Verbose(velk::kTraceTag, "--- save ok %s %s", "SaveDataToFile", path.c_str());
    return true;
}

bool CreateDirector(const std::string& path)
{
    return mkdir(path.c_str(), kFolderMode) == 0;
}

bool IsFileExist(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

std::string GetFileMD5(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    velk::MD5Util digest;
    char chunk[kDigestChunk];
    while (file) {
        file.read(chunk, sizeof chunk);
        digest.update(chunk, file.gcount());
    }
    return file.eof() ? digest.finish(false) : "";
}

std::string GetMD5(const void* data, unsigned long length)
{
    velk::MD5Util digest;
    digest.update(data, length);
    return digest.finish(false);
}

} // namespace Zorv

#include "velk/DataHome.h"

#include "velk/Exception.h"

#include <cstdlib>

namespace velk {

std::string userDataFolder(std::string_view program)
{
    // A relative XDG_DATA_HOME is invalid and must be ignored, as every desktop program does.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + '/' + std::string(program);
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::string(home) + "/.local/share/" + std::string(program);
    throw Exception("no home folder: name a data folder with --data");
}

} // namespace velk

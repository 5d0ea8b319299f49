#include "server/gate/Documents.h"

#include <fstream>
#include <sstream>

namespace server {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string readGateDocument(const std::filesystem::path& assetsFolder, const std::string& name)
{
    return readFile(assetsFolder / "gate" / name);
}

} // namespace server

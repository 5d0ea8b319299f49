/*
 * Moves whole files between disk and memory in binary mode, so the bytes pass unchanged; a write
 * first compares itself with what the file holds, reading it only when the sizes match.
 */
#include "package/Files.h"

#include <fstream>

namespace fs = std::filesystem;

namespace painter {

std::string readFile(const fs::path& file)
{
    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    if (fs::exists(file) && fs::file_size(file) == bytes.size() && readFile(file) == bytes)
        return;
    // A bare file name has an empty parent path, so the path is made absolute first.
    fs::create_directories(fs::absolute(file).parent_path());
    // The flush pushes out the buffered bytes, so that an error in writing them shows in this
    // check.
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

bool isPictureName(const fs::path& file)
{
    return file.extension() == ".png" || file.extension() == ".jpg";
}

} // namespace painter

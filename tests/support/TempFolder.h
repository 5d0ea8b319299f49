/// A folder that lives as long as this object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

class TempFolder {
public:
    TempFolder() : mPath(std::filesystem::temp_directory_path() / "gamehall-XXXXXX")
    {
        if (!mkdtemp(mPath.data()))
            throw std::runtime_error("cannot create " + mPath);
        mPath += '/';
    }

    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The folder itself ends with a separator.
    std::string path(const std::string& name = "") const { return mPath + name; }

    /// Makes the folders on the way too. Returns the file's path.
    std::string write(const std::string& name, std::string_view content) const
    {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::ofstream(path(name), std::ios::binary) << content;
        return path(name);
    }

    std::string read(const std::string& name) const
    {
        std::ostringstream content;
        content << std::ifstream(path(name), std::ios::binary).rdbuf();
        return content.str();
    }

private:
    std::string mPath;
};

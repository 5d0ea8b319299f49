/*
 * Returns folders that come from build macros and are thus fixed at compile time.
 */
#include "Folders.h"

std::string sourceFolder()
{
    return GAMEHALL_SOURCE_DIR;
}

std::string packagedAssetsFolder()
{
    return GAMEHALL_ASSETS_DIR;
}

std::string paintedAreasFolder()
{
    return std::string(GAMEHALL_ASSETS_DIR) + "/../painted";
}

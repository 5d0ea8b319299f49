/// Where the checkout and its packaged assets are. Only one object file holds these paths, so that the compiler's
/// cache serves every checkout.
#pragma once

#include <string>

std::string sourceFolder();
std::string packagedAssetsFolder();
/// The build's made areas, one folder to a recipe file, below "art", "sound" and so on.
std::string paintedAreasFolder();

/// Where a program keeps its user's data on a desktop.
#pragma once

#include <string>
#include <string_view>

namespace velk {

/// The folder of that name in $XDG_DATA_HOME, else in ~/.local/share. Throws Exception when there is no home folder.
std::string userDataFolder(std::string_view program);

} // namespace velk

/*
 * Keeps one ordered list of folder names and hands out views of it, while the two string functions
 * join and split paths of the form folder/language.
 */
#include "package/Folders.h"

namespace painter {
namespace {

// The first entries of kFolders, up to pre_image, belong to no resource group, so a folder that
// needs an index goes after them.
constexpr size_t kPlainFolders = 3;
constexpr std::string_view kFolders[] = {"res_sound",  "res_image",    "pre_image", "res_cars",    "res_fish",
                                         "res_forest", "res_forest3d", "res_shark", "res_shark3d", "res_shz",
                                         "res_zoo",    "res_zoo3d",    "res_yzm",   "res_nine",    "res_nine3d",
                                         "res_dn",     "res_ticket"};

} // namespace

std::span<const std::string_view> packagedFolders()
{
    return kFolders;
}

std::span<const std::string_view> resourceGroups()
{
    return packagedFolders().subspan(kPlainFolders);
}

std::string captionFolder(std::string_view folder, std::string_view language)
{
    return std::string(folder).append("/").append(language);
}

std::string_view packagedFolderOf(std::string_view folder)
{
    // Without a slash the whole name comes back; "res_fish/en" gives "res_fish".
    return folder.substr(0, folder.find('/'));
}

} // namespace painter

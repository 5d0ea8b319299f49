/*
 * Keeps lists of named frames in memory, each read from a property list that names one texture and
 * gives a rectangle per frame. A list is loaded once by its name and stays until it is removed;
 * looking up a frame searches the loaded lists.
 */
#include "PropertyList.h"
#include "engine/Diagnostics.h"
#include "engine/Sprite.h"

#include <map>
#include <sstream>

namespace engine::frames {
namespace {

using FrameList = std::map<std::string, Frame>;

std::map<std::string, FrameList> gLists;

FrameList readList(const std::string& listName)
{
    const PropertyList file(listName);
    const TexturePtr texture = textures::load(file["texture"].child_value());
    if (!texture)
        throw std::runtime_error("its texture is missing");

    FrameList list;
    for (const pugi::xml_node key : file["frames"].children("key")) {
        // The rectangle is in the element that follows its key. If that is missing the text is
        // empty, and the whole list is refused.
        std::istringstream numbers(key.next_sibling().child_value());
        Rect rect;
        if (!(numbers >> rect.x >> rect.y >> rect.width >> rect.height))
            throw std::runtime_error(std::string(key.child_value()) + " is not a rectangle");
        list[key.child_value()] = {texture, rect};
    }
    return list;
}

} // namespace

bool addList(const std::string& listName)
{
    try {
        if (!gLists.contains(listName))
            gLists.emplace(listName, readList(listName));
        return true;
    } catch (const std::runtime_error& error) {
        reportFault(Fault::Asset, listName + ": " + error.what());
        return false;
    }
}

void removeList(const std::string& listName)
{
    gLists.erase(listName);
}

const Frame* find(const std::string& frameName)
{
    // Lists are searched in the order of their names, so the first of these wins where two have
    // the same frame. The pointer holds until that list is removed.
    for (const auto& [listName, list] : gLists) {
        if (const auto found = list.find(frameName); found != list.end())
            return &found->second;
    }
    return nullptr;
}

} // namespace engine::frames

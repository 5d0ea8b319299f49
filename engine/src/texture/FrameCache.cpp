#include "engine/Diagnostics.h"
#include "engine/Files.h"
#include "engine/Sprite.h"

#include <pugixml.hpp>

#include <map>
#include <sstream>

namespace engine::frames {
namespace {

using FrameList = std::map<std::string, Frame>;

std::map<std::string, FrameList> gLists;

pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name)
{
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (key.child_value() == name)
            return key.next_sibling();
    }
    return {};
}

FrameList readList(const std::string& listName)
{
    const auto xml = files::read(listName);
    if (!xml)
        throw std::runtime_error("no such file");
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml->data(), xml->size()); !result)
        throw std::runtime_error(result.description());

    const pugi::xml_node root = document.child("plist").child("dict");
    const TexturePtr texture = textures::load(valueOf(root, "texture").child_value());
    if (!texture)
        throw std::runtime_error("its texture is missing");

    FrameList list;
    for (const pugi::xml_node key : valueOf(root, "frames").children("key")) {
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
    for (const auto& [listName, list] : gLists) {
        if (const auto found = list.find(frameName); found != list.end())
            return &found->second;
    }
    return nullptr;
}

} // namespace engine::frames

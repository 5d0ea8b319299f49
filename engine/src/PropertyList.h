/// An XML property list with a dictionary at its top.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace engine {

class PropertyList {
public:
    /// Throws std::runtime_error when the file is missing or is not XML.
    explicit PropertyList(const std::string& file);

    /// The element that holds the key's value; an empty node when there is none.
    pugi::xml_node operator[](std::string_view key) const;

private:
    pugi::xml_document mDocument;
};

} // namespace engine

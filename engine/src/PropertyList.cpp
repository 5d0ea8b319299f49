/*
 * Parses a whole XML property list on construction, throwing if it cannot be read or parsed, then
 * looks up values in its top-level dictionary.
 */
#include "PropertyList.h"

#include "engine/Files.h"

#include <stdexcept>

namespace engine {

PropertyList::PropertyList(const std::string& file)
{
    const std::optional<std::string> xml = files::read(file);
    if (!xml)
        throw std::runtime_error("no such file");
    if (const pugi::xml_parse_result result = mDocument.load_buffer(xml->data(), xml->size()); !result)
        throw std::runtime_error(result.description());
}

pugi::xml_node PropertyList::operator[](std::string_view key) const
{
    // A value is the sibling after its key; the first of duplicate keys wins.
    for (const pugi::xml_node entry : mDocument.child("plist").child("dict").children("key"))
        if (entry.child_value() == key)
            return entry.next_sibling();
    return {};
}

} // namespace engine

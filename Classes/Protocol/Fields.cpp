/*
 * Handles lists of texts, whose elements have no fixed size, and the 16-bit count that leads a
 * list.
 */
#include "Protocol/Fields.h"

#include <utility>

bool FieldWriter::write(const std::vector<std::string>& texts)
{
    return writeCount(texts.size()) && std::ranges::all_of(texts, [this](const auto& text) { return write(text); });
}

bool FieldWriter::writeCount(size_t count)
{
    // A count of 65535 passes; 65536 fails before a byte is written.
    return std::in_range<uint16_t>(count) && write(static_cast<uint16_t>(count));
}

bool FieldReader::read(std::vector<std::string>& texts)
{
    texts.clear();
    uint16_t count = 0;
    if (!read(count))
        return false;

    // The list grows text by text, so an inflated count reserves nothing.
    while (texts.size() < count) {
        std::string text;
        if (!read(text))
            return false;
        texts.push_back(std::move(text));
    }
    return true;
}

/// Where the fonts are, as the system's font configuration says: the game's own font, the colour emoji font, and a
/// font for each script that those two lack.
#pragma once

#include <optional>
#include <string>

namespace engine::fonts {

struct FontFile {
    std::string path;
    /// The face within a collection.
    int index = 0;

    bool operator==(const FontFile&) const = default;
};

/// That family itself, and not a stand-in for it.
std::optional<FontFile> family(const std::string& name);
/// A font drawn in its own colours, for emoji.
std::optional<FontFile> colourEmoji();
/// The system's first choice of a scalable font in one colour that has a glyph for the character.
std::optional<FontFile> covering(char32_t character);

} // namespace engine::fonts

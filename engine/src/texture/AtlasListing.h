/// A folder's listing of the pictures that are packed onto shared pages ("atlases"): a line "NAME PAGE X Y WIDTH
/// HEIGHT" for each, in pixels from the page's top-left corner. The pages lie in the same folder.
#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class AtlasListing {
public:
    struct Entry {
        std::string page;
        /// Its place among the page's pictures.
        size_t part = 0;
    };

    /// Read again whenever the file has changed, since a download may bring it at any time; null while there is none.
    /// Thread-safe.
    static std::shared_ptr<const AtlasListing> of(const std::string& folder);

    explicit AtlasListing(std::string_view text);

    /// Null unless the picture is packed.
    const Entry* find(const std::string& name) const;
    /// Each picture's box on the page, in the order of `Entry::part`.
    const std::vector<Rect>& partsOf(const std::string& page) const;

private:
    std::unordered_map<std::string, Entry> mEntries;
    std::unordered_map<std::string, std::vector<Rect>> mPages;
};

} // namespace engine

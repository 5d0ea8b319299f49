/// One YAML file of recipes, with what it imports, expanded into single assets.
#pragma once

#include "recipe/Value.h"

#include <map>

namespace painter {

using Templates = std::map<std::string, Value, std::less<>>;

/// One file to make.
struct Asset {
    std::string folder;
    std::string name;
    /// Sees the file's definitions and the family's variables. Its `for` has been dealt with.
    Value recipe;
    /// The `templates` of the recipe's file and of its imports, by name.
    std::shared_ptr<const Templates> templates;
};

/// The file's top-level keys are `import`, `define`, `templates` and names of packaged folders, each of which maps
/// asset names to recipes. A "style.yaml" beside the file is imported without asking.
class RecipeFile {
public:
    explicit RecipeFile(const std::filesystem::path& file);

    const std::vector<Asset>& assets() const { return mAssets; }
    /// The file and everything it imports.
    const std::vector<std::filesystem::path>& sources() const { return mSources; }

private:
    Value absorb(const std::filesystem::path& file);
    void expand(const std::string& folder, const Value& recipes);

    std::vector<std::filesystem::path> mSources;
    Bindings mDefinitions;
    std::shared_ptr<Templates> mTemplates = std::make_shared<Templates>();
    std::vector<Asset> mAssets;
};

} // namespace painter

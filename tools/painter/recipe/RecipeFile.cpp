/*
 * Loads a recipe file and everything it imports, then turns the file's own recipes into assets.
 * absorb() gathers definitions and templates depth first, and expand() runs once both are
 * complete. Imported files contribute no assets of their own.
 */
#include "recipe/RecipeFile.h"

#include "package/Folders.h"
#include "recipe/Family.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace painter {

RecipeFile::RecipeFile(const fs::path& file)
{
    // The style comes first, so that the file's own definitions and templates win over its entries
    // of the same name.
    const fs::path style = file.parent_path() / "style.yaml";
    if (file != style && fs::exists(style))
        absorb(style);
    const Value root = absorb(file).with(mDefinitions);
    for (const auto& [key, recipes] : root.entries())
        if (std::ranges::count(packagedFolders(), key))
            expand(key, recipes);
}

Value RecipeFile::absorb(const fs::path& file)
{
    const Value root = Value::load(file);
    // Noted before the imports are followed, so that files importing each other do not recurse
    // forever.
    mSources.push_back(fs::weakly_canonical(file));

    std::vector<std::string_view> known = {"import", "define", "templates"};
    known.insert(known.end(), packagedFolders().begin(), packagedFolders().end());
    root.allowKeys(known);

    for (const Value& name : root["import"].items()) {
        const fs::path imported = file.parent_path() / name.text();
        if (!fs::exists(imported))
            name.fail("there is no " + imported.string());
        if (!std::ranges::count(mSources, fs::weakly_canonical(imported)))
            absorb(imported);
    }
    // Has to follow the imports, because the last definition of a name wins.
    std::ranges::copy(root["define"].entries(), std::back_inserter(mDefinitions));
    for (const auto& [name, body] : root["templates"].entries())
        (*mTemplates)[name] = body;
    return root;
}

void RecipeFile::expand(const std::string& folder, const Value& recipes)
{
    // In the same order as the entries, but kept as values, so that a name can be filled in per
    // member and blamed at its line.
    const auto patterns = recipes.keys();
    const auto entries = recipes.entries();
    for (size_t i = 0; i < patterns.size(); ++i) {
        const Value& recipe = entries[i].second;
        if (!recipe.isMap())
            patterns[i].fail("a recipe is a map");
        for (const Bindings& member : familyMembers(recipe["for"], "index")) {
            const std::string name = patterns[i].with(member).text();
            if (name.find_first_of(" \t\n") != std::string::npos || name.find("..") != std::string::npos ||
                name.starts_with('/'))
                patterns[i].fail("'" + name + "' cannot be a file name");
            mAssets.push_back({folder, name, recipe.with(member), mTemplates});
        }
    }
}

} // namespace painter

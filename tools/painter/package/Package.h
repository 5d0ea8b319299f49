/// Puts together the folder that the client reads.
#pragma once

#include <filesystem>
#include <vector>

namespace painter {

/// Fills `output` with the assets of the made `areas`, the joined text table, the ready-made files of `sources`
/// (which win over made ones of the same path) and an index for each resource group, and removes what else was there.
/// Packed pictures are shipped on their pages, with each folder's listing of where they lie, in place of their files.
/// Pictures are scrambled if the start-up file says so. Throws a RecipeError when two recipes make the same name.
void package(const std::filesystem::path& sources, const std::vector<std::filesystem::path>& areas,
             const std::filesystem::path& output);

} // namespace painter

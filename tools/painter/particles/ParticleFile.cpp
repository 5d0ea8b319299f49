/*
 * Checks a particle recipe and writes it as a property list. The table of fields drives both
 * halves: its names are among the keys that a recipe may use, and its file keys receive the
 * numbers in order. Picture, blending and colours are handled apart, as they are not plain
 * numbers.
 */
#include "particles/ParticleFile.h"

#include "recipe/Colour.h"

#include <pugixml.hpp>

#include <sstream>

namespace painter {
namespace {

/// A key of a recipe, and the keys of the file that its numbers go to. Those left out are 0.
struct Field {
    std::string_view name;
    std::vector<const char*> keys;
};

// The order of the file keys is the order of the numbers in a recipe: a life of [2, 0.5] writes
// life 2 and lifeVariance 0.5. A row added here is both allowed and written, with no other change.
const Field kFields[] = {
    {"count", {"count"}},
    {"rate", {"rate"}},
    {"duration", {"duration"}},
    {"life", {"life", "lifeVariance"}},
    {"at", {"x", "y"}},
    {"source", {"sourceX", "sourceY"}},
    {"spread", {"sourceXVariance", "sourceYVariance"}},
    {"angle", {"angle", "angleVariance"}},
    {"speed", {"speed", "speedVariance"}},
    {"gravity", {"gravityX", "gravityY"}},
    {"drag", {"drag"}},
    {"size", {"startSize", "startSizeVariance"}},
    {"end_size", {"endSize", "endSizeVariance"}},
    {"tilt", {"tilt", "tiltVariance"}},
    {"spin", {"spin", "spinVariance"}},
    {"fade", {"fadeIn", "fadeOut"}},
    {"colour_variance", {"startRedVariance", "startGreenVariance", "startBlueVariance", "startAlphaVariance"}},
};

// A dict is a flat run of elements in which each key is followed by its value, so the two are
// appended together and nothing may come between them.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type)
{
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

void addNumber(pugi::xml_node dict, const std::string& key, double number)
{
    // Six significant digits keep the file short: a third is written as 0.333333.
    constexpr int kDigits = 6;
    addEntry(dict, key, "real").text().set(number, kDigits);
}

void addColour(pugi::xml_node dict, const std::string& prefix, Colour colour)
{
    addNumber(dict, prefix + "Red", colour.red);
    addNumber(dict, prefix + "Green", colour.green);
    addNumber(dict, prefix + "Blue", colour.blue);
    addNumber(dict, prefix + "Alpha", colour.alpha);
}

void checkKeys(const Value& recipe)
{
    std::vector<std::string_view> known = {"for", "picture", "additive", "colour", "end_colour"};
    for (const Field& field : kFields)
        known.push_back(field.name);
    recipe.allowKeys(known);
    for (const char* needed : {"count", "life", "size"})
        recipe.required(needed);
}

} // namespace

std::string makeParticleFile(const Asset& asset)
{
    const Value& recipe = asset.recipe;
    checkKeys(recipe);

    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node dict = plist.append_child("dict");
    addEntry(dict, "texture", "string").text() = recipe.required("picture").text().c_str();
    // A boolean in a property list is an empty element whose name is the value.
    addEntry(dict, "additive", recipe["additive"].flag() ? "true" : "false");
    for (const Field& field : kFields) {
        const std::vector<double> numbers = recipe[field.name].numbers();
        if (numbers.size() > field.keys.size())
            recipe[field.name].fail("too many numbers");
        // Fewer numbers than keys is allowed, and then only the first keys are written; more is an
        // error, as they would have nowhere to go.
        for (size_t i = 0; i < numbers.size(); ++i)
            addNumber(dict, field.keys[i], numbers[i]);
    }
    const Colour colour = Colour::read(recipe["colour"], kWhite);
    addColour(dict, "start", colour);
    // The end colour falls back to the start colour, so a recipe that gives one colour keeps it
    // throughout.
    addColour(dict, "end", Colour::read(recipe["end_colour"], colour));

    std::ostringstream out;
    document.save(out);
    return out.str();
}

} // namespace painter

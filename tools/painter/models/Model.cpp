#include "models/Model.h"

#include "models/Gltf.h"
#include "recipe/Colour.h"
#include "recipe/Family.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace painter {
namespace {

// A model's picture is paint on the left and white on the right, so that swapping it recolours only the paintwork.
constexpr glm::vec2 kPaintUv{0.25f, 0.5f};
constexpr glm::vec2 kWhiteUv{0.75f, 0.5f};

/// A figure some 200 pixels tall on a phone needs no more: beyond it, triangles shrink to a few pixels each, and a
/// software rasteriser pays for every one of them on the thread that draws.
constexpr int kDefaultTriangleBudget = 3000;

/// "stand" and "figure", which place and move the whole, and carry no parts.
constexpr size_t kJointsOfEveryFigure = 2;

const glm::mat4 kIdentity(1);
// Reflects across the plane x = 0. It must stay below kIdentity, which it is computed from when
// the program starts.
const glm::mat4 kMirror = glm::scale(kIdentity, {-1, 1, 1});

/// `N` numbers, or one that stands for all of them.
template <int N>
glm::vec<N, float> readVector(const Value& value, float fallback = 0)
{
    const std::vector<double> numbers = value.numbers();
    // The first number fills every component, so a scale of 2 reads as (2, 2, 2); the loop below
    // then overwrites the rest only if more were given.
    glm::vec<N, float> vector(numbers.empty() ? fallback : float(numbers[0]));
    if (numbers.size() > 1 && numbers.size() != N)
        value.fail("expected " + std::to_string(N) + " numbers");
    for (size_t i = 1; i < numbers.size(); ++i)
        vector[int(i)] = float(numbers[i]);
    return vector;
}

/// At least `least` points; with `distinct`, none the same as the one before.
template <int N>
std::vector<glm::vec<N, float>> readPoints(const Value& list, size_t least, bool distinct = true)
{
    std::vector<glm::vec<N, float>> points;
    for (const Value& item : list.items())
        points.push_back(readVector<N>(item));
    // Only neighbours are compared. makeRod normalises the step between neighbouring points, and
    // two equal ones would give it no direction.
    if (points.size() < least || (distinct && std::ranges::adjacent_find(points) != points.end()))
        list.fail("expected at least " + std::to_string(least) + " different points");
    return points;
}

template <int N>
glm::vec<N, float> readSize(const Value& value)
{
    // A missing size reads as 1 in each component. Zero is refused because Surface::add inverts
    // the transform for its normals, and a scale of 0 has no inverse.
    const auto size = readVector<N>(value, 1);
    if (glm::any(glm::lessThanEqual(size, glm::vec<N, float>(0))))
        value.fail("a size is above 0");
    return size;
}

/// The detail of a part or of its group, and the share of it that the figure's stand-in keeps.
struct PartDetail {
    float level = 1;
    float share = 1;

    // Level 2 with a share of 0.25 gives shapes a detail of 0.5; any share below 1 also marks them
    // as dotted, which lets tiny ones drop to four sides.
    Detail sides() const { return {level * share, share < 1}; }
};

// Declared ahead because a group's shape is itself a list of parts: readShape and readParts call
// each other.
Surface readParts(const Value& parts, PartDetail detail);

Surface readShape(const Value& part, PartDetail groupDetail)
{
    // Each kind names its own keys, and the ones that every part may have are added here.
    const auto allow = [&](std::vector<std::string_view> own) {
        own.insert(own.end(), {"for", "at", "turn", "scale", "mirror", "colour", "painted", "detail"});
        part.allowKeys(own);
    };
    // A part, or a group of them, may ask for a detail of its own.
    const PartDetail detail =
        part["detail"] ? PartDetail{readSize<1>(part["detail"]).x, groupDetail.share} : groupDetail;
    if (part["ball"]) {
        // makeBall raises coordinates to the power 1 - square. At 1 that power would be 0, and
        // every coordinate would collapse to -1, 0 or 1.
        constexpr double kSquarest = 0.95;
        allow({"ball", "square", "taper"});
        return makeBall(readSize<3>(part["ball"]), float(std::clamp(part["square"].number(0), 0.0, kSquarest)),
                        readSize<2>(part["taper"]), detail.sides());
    }
    if (part["rod"]) {
        allow({"rod", "radius"});
        const glm::vec2 radius = readSize<2>(part.required("radius"));
        // One radius serves both ends. Two points are the least, since the radius is blended over
        // the number of points less one.
        return makeRod(readPoints<3>(part["rod"], 2), radius.x, radius.y, detail.sides());
    }
    if (part["cone"]) {
        allow({"cone", "height"});
        // Read as a plain vector, not a size, so that a radius may be 0: "cone" of 0.5 and 0 comes
        // to a point.
        const glm::vec2 radius = readVector<2>(part["cone"]);
        return makeCone(radius.x, radius.y, readSize<1>(part.required("height")).x, detail.sides());
    }
    if (part["ring"]) {
        allow({"ring"});
        const glm::vec2 radius = readSize<2>(part["ring"]);
        return makeRing(radius.x, radius.y, detail.sides());
    }
    if (part["fin"]) {
        allow({"fin", "thickness"});
        return makeFin(readPoints<2>(part["fin"], 3), readSize<1>(part.required("thickness")).x);
    }
    // Checked before the keys, so that a part without a shape is told which kinds there are.
    if (!part["parts"])
        part.fail("a part has one of: ball, rod, cone, ring, fin, parts");
    allow({"parts"});
    return readParts(part["parts"], detail);
}

// Reads one part, colours it, and adds it to the surface once, or twice if mirrored.
void addPart(Surface& surface, const Value& part, PartDetail detail)
{
    Surface shape = readShape(part, detail);
    // A group with neither key leaves its members as they coloured themselves. Either key on a
    // group overwrites both the colour and the uv of all its members.
    if (!part["parts"] || part["colour"] || part["painted"]) {
        const Colour colour = Colour::read(part["colour"], kWhite);
        const glm::vec2 uv = part["painted"].flag() ? kPaintUv : kWhiteUv;
        for (Surface::Vertex& vertex : shape.vertices) {
            vertex.colour = glm::vec3(colour.red, colour.green, colour.blue);
            vertex.uv = uv;
        }
    }
    // Applied from right to left: scale, turn, then move. So "at" is neither scaled nor turned by
    // the part's own values.
    const glm::mat4 place = glm::translate(kIdentity, readVector<3>(part["at"])) *
                            rotationOf(readVector<3>(part["turn"])) * glm::scale(kIdentity, readSize<3>(part["scale"]));
    surface.add(shape, place);
    // A second copy, reflected after placing: a part at x = 2 gets a twin at x = -2. The plane is
    // that of the enclosing group or joint, and Surface::add turns the triangles round so that
    // they still face outwards.
    if (part["mirror"].flag())
        surface.add(shape, kMirror * place);
}

Surface readParts(const Value& parts, PartDetail detail)
{
    // Held for the whole call, since every nested list or group comes back through here.
    const DepthGuard guard(parts);
    Surface surface;
    for (const Value& part : parts.items()) {
        // A list within the list is only a way to write parts together: it has no placement or
        // colour. Any other part is read once for each member of its "for", with that member's
        // bindings.
        if (part.isList())
            surface.add(readParts(part, detail), kIdentity);
        else
            for (const Bindings& member : familyMembers(part["for"], "i"))
                addPart(surface, part.resolved().with(member), detail);
    }
    return surface;
}

// Searches the joints added so far. While joints are being read, a parent must therefore stand
// above its children; motions, read later, can name any joint, "stand" and "figure" included.
int jointIndex(const Figure& figure, const Value& name)
{
    const auto found = std::ranges::find(figure.joints, name.text(), &Joint::name);
    if (found == figure.joints.end())
        name.fail("there is no joint '" + name.text() + "' before this");
    return int(found - figure.joints.begin());
}

/// Recipes give pivots and parts in the space of the whole figure at rest.
void addJoints(Figure& figure, const Value& joints, PartDetail detail)
{
    // Runs parallel to figure.joints, in the space of the whole figure; the joints already there
    // count as lying at the origin.
    std::vector<glm::vec3> pivots(figure.joints.size(), glm::vec3(0));
    // The last joint present before the loop, which is "figure" for both callers. Joints that name
    // no parent hang from it.
    const int body = int(figure.joints.size()) - 1;
    for (const auto& [name, recipe] : joints.entries()) {
        recipe.allowKeys({"parent", "pivot", "parts", "mirror"});
        // Unlike a part's "mirror", this adds no second copy: the joint itself moves to the other
        // side, pivot and parts alike.
        const glm::mat4 side = recipe["mirror"].flag() ? kMirror : kIdentity;
        const glm::vec3 pivot = side * glm::vec4(readVector<3>(recipe["pivot"]), 1);
        Joint joint{.name = name, .parent = recipe["parent"] ? jointIndex(figure, recipe["parent"]) : body};
        // An offset is relative to the parent: a knee at height 1 under a hip at height 2 gets -1.
        joint.offset = pivot - pivots[size_t(joint.parent)];
        // Reflect first, then shift by the pivot, which is already reflected; the other order
        // would put the parts beside their joint.
        joint.surface.add(readParts(recipe["parts"], detail), glm::translate(kIdentity, -pivot) * side);
        // Keeps every vertex index of a joint within 16 bits. The limit is for each joint, not for
        // the figure.
        if (joint.surface.vertices.size() > UINT16_MAX)
            recipe.fail("this joint has too many vertices; share its parts out");
        figure.joints.push_back(std::move(joint));
        pivots.push_back(pivot);
    }
}

void addMotions(Figure& figure, const Value& motions)
{
    const DepthGuard guard(motions);
    for (const Value& recipe : motions.items()) {
        if (recipe.isList()) {
            addMotions(figure, recipe);
            continue;
        }
        recipe.allowKeys({"joint", "move", "turn", "scale", "repeat"});
        const std::pair<const char*, Motion::Kind> kinds[] = {
            {"move", Motion::Kind::Move}, {"turn", Motion::Kind::Turn}, {"scale", Motion::Kind::Scale}};
        // One recipe may hold several kinds and several joints, and each pairing becomes a motion:
        // "move" and "turn" for two joints make four. Equal neighbouring points are allowed here,
        // so that a joint can hold still for a while.
        for (const auto& [key, kind] : kinds)
            if (recipe[key])
                for (const Value& joint : recipe.required("joint").items())
                    figure.motions.push_back({jointIndex(figure, joint), kind, readPoints<3>(recipe[key], 2, false),
                                              std::max(1, recipe["repeat"].integer(1))});
    }
}

/// A model that shows larger or smaller than most may set a budget of its own; the fault names the heaviest joint.
void checkBudget(const Figure& figure, const Value& recipe)
{
    const Value budget = recipe["triangles"];
    // The fraction is cut off, and a figure with exactly this many triangles still passes.
    const size_t most = size_t(budget ? readSize<1>(budget).x : kDefaultTriangleBudget);
    if (const size_t triangles = triangleCount(figure); triangles > most) {
        const auto heaviest = std::ranges::max_element(figure.joints, {},
                                                       [](const Joint& joint) { return joint.surface.indices.size(); });
        (budget ? budget : recipe)
            .fail("the figure has " + std::to_string(triangles) + " triangles, over its budget of " +
                  std::to_string(most) + "; joint '" + heaviest->name + "' has " +
                  std::to_string(heaviest->surface.indices.size() / 3));
    }
}

/// The same joints with fewer sides, which the engine draws in their place while the figure shows small.
void addStandIn(Figure& figure, const Value& recipe, PartDetail detail)
{
    const Value standIn = recipe["standIn"];
    if (!standIn)
        return;
    standIn.allowKeys({"detail", "below"});
    // Changes only this function's copy, and leaves the level alone, so that parts with a detail
    // of their own shrink by the same share.
    detail.share = readSize<1>(standIn.required("detail")).x;
    if (detail.share >= 1)
        standIn["detail"].fail("a stand-in has less detail than its figure");
    Figure lighter;
    // With the same two joints in front, the second reading gives every joint the index that it
    // has in the figure.
    lighter.joints.assign(figure.joints.begin(), figure.joints.begin() + kJointsOfEveryFigure);
    addJoints(lighter, recipe["joints"], detail);
    // Only the surfaces are taken over; the lighter figure's offsets and parents repeat those of
    // the figure.
    for (size_t i = kJointsOfEveryFigure; i < figure.joints.size(); ++i)
        figure.joints[i].standIn = std::move(lighter.joints[i].surface);
    figure.standInBelow = readSize<1>(standIn.required("below")).x;
}

} // namespace

Figure readFigure(const Value& recipe)
{
    recipe.allowKeys(
        {"for", "joints", "picture", "at", "turn", "scale", "seconds", "motions", "detail", "triangles", "standIn"});
    Figure figure;
    figure.texture = recipe["picture"].text("");
    // "stand" takes the recipe's placement, and "figure" hangs from it at index 0.
    figure.joints.push_back({.name = "stand",
                             .offset = readVector<3>(recipe["at"]),
                             .turn = readVector<3>(recipe["turn"]),
                             .scale = readSize<3>(recipe["scale"])});
    figure.joints.push_back({.name = "figure", .parent = 0});
    const PartDetail detail{recipe["detail"] ? readSize<1>(recipe["detail"]).x : 1};
    addJoints(figure, recipe.required("joints"), detail);
    addStandIn(figure, recipe, detail);
    addMotions(figure, recipe["motions"]);
    // Only a figure that moves has to say how long its clip lasts.
    if (!figure.motions.empty())
        figure.seconds = readSize<1>(recipe.required("seconds")).x;
    checkBudget(figure, recipe);
    return figure;
}

std::string makeModel(const Asset& asset)
{
    return encodeGltf(readFigure(asset.recipe));
}

} // namespace painter

#include "models/Gltf.h"

#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include <sstream>
#include <stdexcept>

namespace painter {
namespace {

// The clip is sampled at about this rate, so the file holds plain values and needs no knowledge of
// the spline.
constexpr float kSamplesPerSecond = 30;
/// The names in the extras of a mesh and of the scene that the engine reads.
constexpr const char* kStandIn = "standIn";
constexpr const char* kStandInBelow = "standInBelow";

// Appends the values to buffer 0, with a view and an accessor of their own, and returns the
// accessor's index. The type and component type must describe T exactly, as the bytes are copied
// unconverted. glTF wants accessors aligned to their component size; offsets stay multiples of
// four as long as each T is made of four-byte components.
template <typename T>
int addAccessor(tinygltf::Model& model, const std::vector<T>& values, int type,
                int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT)
{
    std::vector<unsigned char>& data = model.buffers[0].data;
    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = int(model.bufferViews.size()) - 1;
    accessor.count = values.size();
    accessor.type = type;
    accessor.componentType = componentType;
    return int(model.accessors.size()) - 1;
}

// Copies one field out of each vertex, since the file stores positions, normals, colours and
// texture coordinates as separate arrays.
template <typename T>
std::vector<T> column(const Surface& surface, T Surface::Vertex::*field)
{
    std::vector<T> values;
    for (const Surface::Vertex& vertex : surface.vertices)
        values.push_back(vertex.*field);
    return values;
}

std::vector<double> numbers(glm::vec3 v)
{
    return {v.x, v.y, v.z};
}

glm::vec4 quaternionOf(glm::vec3 degrees)
{
    // Goes through rotationOf so that joints and clips turn in the same axis order. The parts are
    // put in glTF's order, with w last.
    const glm::quat q = glm::quat_cast(rotationOf(degrees));
    return {q.x, q.y, q.z, q.w};
}

// Adds positions with their bounds, which glTF requires for this attribute. There must be at least
// one position, because the bounds start from the first.
int addPositions(tinygltf::Model& model, const std::vector<glm::vec3>& positions)
{
    glm::vec3 least = positions.front();
    glm::vec3 most = least;
    for (glm::vec3 position : positions) {
        least = glm::min(least, position);
        most = glm::max(most, position);
    }
    const int index = addAccessor(model, positions, TINYGLTF_TYPE_VEC3);
    // The accessor just added is the last one, so the bounds must be set before another is added.
    model.accessors.back().minValues = numbers(least);
    model.accessors.back().maxValues = numbers(most);
    return index;
}

int addMesh(tinygltf::Model& model, const std::string& name, const Surface& surface)
{
    using Vertex = Surface::Vertex;
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    // The material that addMaterial makes; it is shared by all meshes.
    primitive.material = 0;
    primitive.attributes["POSITION"] = addPositions(model, column(surface, &Vertex::position));
    primitive.attributes["NORMAL"] = addAccessor(model, column(surface, &Vertex::normal), TINYGLTF_TYPE_VEC3);
    primitive.attributes["COLOR_0"] = addAccessor(model, column(surface, &Vertex::colour), TINYGLTF_TYPE_VEC3);
    primitive.attributes["TEXCOORD_0"] = addAccessor(model, column(surface, &Vertex::uv), TINYGLTF_TYPE_VEC2);
    primitive.indices = addAccessor(model, surface.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);

    tinygltf::Mesh& mesh = model.meshes.emplace_back();
    mesh.name = name;
    mesh.primitives.push_back(primitive);
    return int(model.meshes.size()) - 1;
}

/// A joint's stand-in is a mesh on no node, which the joint's own mesh names in its extras.
void addStandIn(tinygltf::Model& model, int mesh, const Joint& joint)
{
    if (joint.standIn.indices.empty())
        return;
    // May move the model's meshes in memory, so the joint's own mesh is passed as an index and
    // looked up again afterwards.
    const int standIn = addMesh(model, joint.name, joint.standIn);
    model.meshes[size_t(mesh)].extras = tinygltf::Value(tinygltf::Value::Object{{kStandIn, tinygltf::Value(standIn)}});
}

void addNode(tinygltf::Model& model, const Joint& joint)
{
    // The parent must have been added already. The present node count is the index that the new
    // node will get: with two nodes there, a joint with parent 0 adds 2 to the children of node 0.
    if (joint.parent >= 0)
        model.nodes[size_t(joint.parent)].children.push_back(int(model.nodes.size()));
    const glm::vec4 rotation = quaternionOf(joint.turn);
    tinygltf::Node& node = model.nodes.emplace_back();
    node.name = joint.name;
    node.translation = numbers(joint.offset);
    node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    node.scale = numbers(joint.scale);
    // A joint without a surface still gets its node, so node indices equal joint indices; addClip
    // relies on that when it picks its targets.
    if (joint.surface.indices.empty())
        return;
    // The reference to the node stays valid here, because adding meshes does not touch the list of
    // nodes.
    node.mesh = addMesh(model, joint.name, joint.surface);
    addStandIn(model, node.mesh, joint);
}

void addMaterial(tinygltf::Model& model, const std::string& texture)
{
    tinygltf::Material& material = model.materials.emplace_back();
    // Every shape is closed, with its faces turned outwards, so the faces turned away from the camera are hidden
    // anyway; a software rasteriser that skips them sets up half the triangles.
    material.doubleSided = false;
    // glTF takes a missing factor as 1, fully metallic, so it has to be set.
    material.pbrMetallicRoughness.metallicFactor = 0;
    if (texture.empty())
        return;
    model.images.emplace_back().uri = texture;
    model.textures.emplace_back().source = 0;
    // Index 0 is the one texture, which in turn points to the one image. Without a texture the
    // vertex colours stand alone.
    material.pbrMetallicRoughness.baseColorTexture.index = 0;
}

// Samples each motion at the same evenly spaced moments, so that all channels share one accessor
// of times. A figure with motions needs a length above zero, as the moments are found by dividing
// by the number of spans.
void addClip(tinygltf::Model& model, const Figure& figure)
{
    // Rounded up, so the spacing is never wider than a thirtieth of a second: 1.5 seconds give 45
    // spans and 46 samples.
    const int spans = int(std::ceil(figure.seconds * kSamplesPerSecond));
    const auto sampled = [&](auto valueAt) {
        std::vector<decltype(valueAt(0.f))> values;
        // Includes both ends, so the last sample falls exactly on the clip's end.
        for (int i = 0; i <= spans; ++i)
            values.push_back(valueAt(float(i) / float(spans)));
        return values;
    };
    const int times = addAccessor(model, sampled([&](float t) { return t * figure.seconds; }), TINYGLTF_TYPE_SCALAR);
    model.accessors.back().minValues = {0};
    model.accessors.back().maxValues = {figure.seconds};

    tinygltf::Animation& clip = model.animations.emplace_back();
    for (const Motion& motion : figure.motions) {
        const Joint& joint = figure.joints[size_t(motion.joint)];
        const auto addChannel = [&](const char* path, int type, auto valueAt) {
            tinygltf::AnimationChannel& channel = clip.channels.emplace_back();
            // The sampler is added just below, so the present count is its index.
            channel.sampler = int(clip.samplers.size());
            channel.target_node = motion.joint;
            channel.target_path = path;
            tinygltf::AnimationSampler& sampler = clip.samplers.emplace_back();
            sampler.input = times;
            sampler.output = addAccessor(model, sampled(valueAt), type);
        };
        // An animated value replaces the node's own, so the rest pose is worked in here. A key of
        // 0 leaves a move or turn at rest, while a scale multiplies and rests at 1. Turns are
        // added as degrees before they become a quaternion.
        switch (motion.kind) {
        case Motion::Kind::Move:
            addChannel("translation", TINYGLTF_TYPE_VEC3, [&](float t) { return joint.offset + motion.at(t); });
            break;
        case Motion::Kind::Turn:
            addChannel("rotation", TINYGLTF_TYPE_VEC4,
                       [&](float t) { return quaternionOf(joint.turn + motion.at(t)); });
            break;
        case Motion::Kind::Scale:
            addChannel("scale", TINYGLTF_TYPE_VEC3, [&](float t) { return joint.scale * motion.at(t); });
            break;
        }
    }
}

} // namespace

std::string encodeGltf(const Figure& figure)
{
    tinygltf::Model model;
    model.asset.version = "2.0";
    // Must come before anything that calls addAccessor, which writes into buffer 0.
    model.buffers.emplace_back();
    // Names the root joint's node, which the loop below adds first; the other joints hang under it
    // as children.
    model.scenes.emplace_back().nodes = {0};
    model.defaultScene = 0;
    if (figure.standInBelow > 0) {
        model.scenes[0].extras =
            tinygltf::Value(tinygltf::Value::Object{{kStandInBelow, tinygltf::Value(double(figure.standInBelow))}});
    }
    addMaterial(model, figure.texture);
    for (const Joint& joint : figure.joints)
        addNode(model, joint);
    // The clip comes after the nodes that its channels target; a figure without motions gets no
    // animation.
    if (!figure.motions.empty())
        addClip(model, figure);

    tinygltf::TinyGLTF writer;
    // With no image writer, the picture stays a name in the file and its pixels are not looked
    // for.
    writer.SetImageWriter(nullptr, nullptr);
    std::ostringstream out;
    // The last two arguments ask for no pretty printing and for the binary form.
    if (!writer.WriteGltfSceneToStream(&model, out, false, true))
        throw std::runtime_error("the model could not be written as glTF");
    return out.str();
}

} // namespace painter

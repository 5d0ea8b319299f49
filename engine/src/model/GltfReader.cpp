/*
 * Turns the bytes of a binary glTF file into joints, pieces and curves, and throws at the first
 * thing that does not hold. The parser splits the file up; `addJoints` then walks the scene's
 * nodes, and reads the meshes and materials of each node as it reaches it. The animation comes
 * last, since its curves are stored in joints that must exist by then. Numbers from the file pass
 * through `readAccessor` or `readNumbers`, and indices into its lists through `item`, which refuse
 * what does not fit.
 */
#include "model/GltfReader.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

// Triangles name their vertices in 16 bits, so 65535 is the highest index.
constexpr size_t kMostVertices = size_t(UINT16_MAX) + 1;
/// The names in the extras of a mesh and of the scene that say what stands in for a figure while it shows small.
constexpr const char* kStandIn = "standIn";
constexpr const char* kStandInBelow = "standInBelow";

// The message becomes the text of the exception, so it says what is wrong, not what was expected.
void require(bool holds, const char* otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise);
}

template <typename T>
const T& item(const std::vector<T>& list, int index)
{
    // glTF readers use -1 for an index that is left out, so a missing reference ends here too. The
    // sign is tested before the cast, which would turn -1 into a huge number.
    require(index >= 0 && size_t(index) < list.size(), "an index is out of range");
    return list[size_t(index)];
}

tinygltf::Model parse(std::string_view bytes)
{
    // The 12 bytes of the file's header end with its length.
    constexpr size_t kHeaderSize = 12;
    // Stays 0 for a file too short to state a length. Such a file is refused below, since anything
    // that starts with the four letters is longer than 0.
    uint32_t length = 0;
    if (bytes.size() >= kHeaderSize)
        std::memcpy(&length, bytes.data() + kHeaderSize - sizeof length, sizeof length);
    require(bytes.starts_with("glTF") && length == bytes.size(), "not a whole binary glTF file");

    // The parser's check of the last chunk's length forgets the chunk's own header, and may read that far too much.
    constexpr size_t kChunkHeaderSize = 8;
    const std::string padded = std::string(bytes) + std::string(kChunkHeaderSize, '\0');

    tinygltf::TinyGLTF parser;
    // Without file callbacks the parser has no means to open other files that the model names.
    parser.SetFsCallbacks({});
    // Accepts each image without decoding it, because only its URI is used later.
    parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                             void*) { return true; },
                          nullptr);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    // Given the stated length, not the padded one, so the added zeros do not count as part of the
    // file.
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(padded.data()),
                                     length))
        throw std::runtime_error(error.substr(0, error.find('\n')));
    return file;
}

template <typename T>
float readNumber(const unsigned char* bytes, bool normalized)
{
    T value;
    // Copied, since a number in the buffer need not be aligned for its type.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized byte of 51 becomes 51 / 255 = 0.2.
    return normalized ? float(value) / float(std::numeric_limits<T>::max()) : float(value);
}

float readComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor)
{
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return readNumber<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readNumber<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return readNumber<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readNumber<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readNumber<uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return readNumber<float>(bytes, false);
    default: throw std::runtime_error("an accessor has an unknown type");
    }
}

/// The elements, of `least` to 4 components each. Those that an element lacks are 1.
std::vector<glm::vec4> readAccessor(const tinygltf::Model& file, int index, int least)
{
    const tinygltf::Accessor& accessor = item(file.accessors, index);
    // An accessor without a buffer view has the index -1, which `item` refuses.
    const tinygltf::BufferView& view = item(file.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& buffer = item(file.buffers, view.buffer).data;
    const int components = tinygltf::GetNumComponentsInType(uint32_t(accessor.type));
    const int componentSize = tinygltf::GetComponentSizeInBytes(uint32_t(accessor.componentType));
    // Matrices of more than 4 components do not fit a `vec4`, and sparse accessors keep part of
    // their values elsewhere.
    require(components >= least && components <= 4 && componentSize > 0 && !accessor.sparse.isSparse,
            "an accessor has the wrong type");

    // Written as subtractions, so that no huge number can wrap around.
    const auto size = size_t(components * componentSize);
    // A stride of 0 means that the elements are packed, so they are then one element's size apart.
    const size_t stride = std::max(size, view.byteStride);
    // Each comparison makes sure that the next subtraction cannot go below zero. With elements of
    // 12 bytes, packed in a view of 100, (100 - 12) / 12 gives 7, so a count of 8 passes and 9
    // does not. The count is thus bounded by the buffer before any memory is taken for it.
    require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset &&
                accessor.byteOffset <= view.byteLength && size <= view.byteLength - accessor.byteOffset &&
                accessor.count > 0 && accessor.count - 1 <= (view.byteLength - accessor.byteOffset - size) / stride,
            "an accessor reaches outside its buffer");

    std::vector<glm::vec4> elements(accessor.count, glm::vec4(1));
    const unsigned char* first = buffer.data() + view.byteOffset + accessor.byteOffset;
    for (size_t i = 0; i < elements.size(); ++i) {
        for (int c = 0; c < components; ++c) {
            elements[i][c] = readComponent(first + i * stride + c * componentSize, accessor);
            // Infinities and NaNs stop here, so they reach neither positions, indices nor the
            // order of keyframe times.
            require(std::isfinite(elements[i][c]), "a number is not finite");
        }
    }
    return elements;
}

/// `fallback` when the file leaves the numbers out.
template <typename T>
T readNumbers(const std::vector<double>& numbers, T fallback)
{
    // `T` must consist of floats alone: 3 for a `vec3`, 16 for a `Transform`. An empty list leaves
    // the fallback untouched, and any other length throws.
    constexpr size_t kCount = sizeof(T) / sizeof(float);
    require(numbers.empty() || numbers.size() == kCount, "a vector has the wrong length");
    std::ranges::transform(numbers, glm::value_ptr(fallback), [](double number) { return float(number); });
    return fallback;
}

Color toColor(glm::vec4 value)
{
    // Clamped first, since converting a float outside 0 to 255 to a byte is undefined. 0.5 becomes
    // 127.5 and rounds to 128.
    const glm::vec4 bytes = glm::round(glm::clamp(value, 0.f, 1.f) * 255.f);
    return {uint8_t(bytes.r), uint8_t(bytes.g), uint8_t(bytes.b), uint8_t(bytes.a)};
}

Mesh readMesh(const tinygltf::Model& file, const tinygltf::Primitive& primitive)
{
    struct {
        std::vector<MeshVertex> vertices;
        std::vector<uint16_t> indices;
    } mesh;
    // An attribute that the file lacks leaves the vertices with their defaults. The first one read
    // sets the number of vertices, and the rest must match it.
    const auto readAttribute = [&](const char* name, int components, auto assign) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end())
            return;
        const std::vector<glm::vec4> values = readAccessor(file, found->second, components);
        require(mesh.vertices.empty() || mesh.vertices.size() == values.size(), "attributes differ in length");
        mesh.vertices.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i)
            assign(mesh.vertices[i], values[i]);
    };
    // Read first, so that a mesh without positions still has no vertices at the next line and is
    // refused.
    readAttribute("POSITION", 3, [](MeshVertex& vertex, glm::vec4 v) { vertex.position = {v.x, v.y, v.z}; });
    require(!mesh.vertices.empty() && mesh.vertices.size() <= kMostVertices, "a mesh needs 1 to 65536 vertices");
    readAttribute("NORMAL", 3, [](MeshVertex& vertex, glm::vec4 v) { vertex.normal = {v.x, v.y, v.z}; });
    readAttribute("TEXCOORD_0", 2, [](MeshVertex& vertex, glm::vec4 v) { vertex.uv = {v.x, v.y}; });
    // Three components are enough, since `readAccessor` fills the missing alpha with 1, which is
    // opaque.
    readAttribute("COLOR_0", 3, [](MeshVertex& vertex, glm::vec4 v) { vertex.color = toColor(v); });

    if (primitive.indices < 0) {
        // Without indices the vertices are used in order, so 6 vertices give 0 to 5, which is two
        // triangles.
        mesh.indices.resize(mesh.vertices.size());
        std::iota(mesh.indices.begin(), mesh.indices.end(), uint16_t(0));
    } else {
        for (const glm::vec4& index : readAccessor(file, primitive.indices, 1)) {
            // Indices arrive as floats, which hold every whole number up to 65536 exactly, so the
            // comparison and the cast lose nothing.
            require(index.x >= 0 && index.x < float(mesh.vertices.size()), "a triangle names a missing vertex");
            mesh.indices.push_back(uint16_t(index.x));
        }
    }
    require(mesh.indices.size() % 3 == 0, "a triangle is incomplete");
    return {std::move(mesh.vertices), std::move(mesh.indices)};
}

void readMaterial(const tinygltf::Model& file, const tinygltf::Material& material, ModelData::Piece& piece)
{
    const tinygltf::PbrMetallicRoughness& surface = material.pbrMetallicRoughness;
    // A material without a color factor counts as opaque white, which leaves the texture's colors
    // as they are.
    piece.color = toColor(readNumbers(surface.baseColorFactor, glm::vec4(1)));
    piece.translucent = material.alphaMode == "BLEND";
    piece.twoSided = material.doubleSided;
    // The material names a texture, the texture an image, and the image its file. An embedded
    // image has no URI, which leaves the name empty.
    if (surface.baseColorTexture.index >= 0)
        piece.texture = item(file.images, item(file.textures, surface.baseColorTexture.index).source).uri;
}

/// The mesh that the extras of a mesh name as its lighter stand-in, or null.
const tinygltf::Mesh* standInOf(const tinygltf::Model& file, const tinygltf::Mesh& mesh)
{
    if (!mesh.extras.Has(kStandIn))
        return nullptr;
    const tinygltf::Value& index = mesh.extras.Get(kStandIn);
    require(index.IsInt(), "a stand-in is not a mesh's number");
    const tinygltf::Mesh& standIn = item(file.meshes, index.GetNumberAsInt());
    require(&standIn != &mesh && standIn.primitives.size() == mesh.primitives.size(),
            "a stand-in has other primitives than its mesh");
    return &standIn;
}

// Expects the node's own joint to be the last one in `data`, since each piece is tied to that. A
// mesh used by two nodes is read once for each.
void addPieces(const tinygltf::Model& file, const tinygltf::Mesh& mesh, ModelData& data)
{
    const tinygltf::Mesh* standIn = standInOf(file, mesh);
    for (size_t i = 0; i < mesh.primitives.size(); ++i) {
        const tinygltf::Primitive& primitive = mesh.primitives[i];
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            continue;
        ModelData::Piece& piece = data.pieces.emplace_back();
        piece.meshName = mesh.name;
        piece.joint = data.joints.size() - 1;
        piece.mesh = std::make_shared<const Mesh>(readMesh(file, primitive));
        if (standIn)
            piece.standIn = std::make_shared<const Mesh>(readMesh(file, standIn->primitives[i]));
        if (primitive.material >= 0)
            readMaterial(file, item(file.materials, primitive.material), piece);
    }
}

/// Returns the joint of each node, -1 for those outside the scene.
std::vector<int> addJoints(const tinygltf::Model& file, ModelData& data)
{
    struct Waiting {
        int node;
        int parentJoint;
    };
    // Walked from front to back while children are added at the end, so a node's place here is its
    // joint's number and parents come before their children. `ModelData::pose` relies on that
    // order. A root with two children gives joints 0, 1 and 2, the last two with parent 0.
    std::vector<Waiting> queue;
    // A file that names no default scene has -1 here, and its first scene is taken.
    for (int root : item(file.scenes, std::max(file.defaultScene, 0)).nodes)
        queue.push_back({root, -1});

    std::vector<int> jointOfNode(file.nodes.size(), -1);
    for (size_t next = 0; next < queue.size(); ++next) {
        // Copied rather than referenced, since adding the children may move the queue's memory.
        const auto [index, parent] = queue[next];
        const tinygltf::Node& node = item(file.nodes, index);
        // A node reached twice has two parents or lies in a cycle. Refusing it also makes sure
        // that the walk ends.
        require(jointOfNode[size_t(index)] < 0, "the nodes are not a tree");
        jointOfNode[size_t(index)] = int(next);
        const glm::vec4 rotation = readNumbers(node.rotation, glm::vec4(0, 0, 0, 1));
        // Both ways of placing a node are kept. Whichever the file leaves out is filled in with
        // values that change nothing, so that `pose` can multiply them all. The quaternion is
        // built with w first, although the file has it last.
        data.joints.push_back({parent, readNumbers(node.matrix, Transform(1)),
                               readNumbers(node.translation, glm::vec3(0)), glm::quat(rotation.w, rotation),
                               readNumbers(node.scale, glm::vec3(1))});
        // Comes after the joint is added, because `addPieces` ties the pieces to the last joint.
        if (node.mesh >= 0)
            addPieces(file, item(file.meshes, node.mesh), data);
        for (int child : node.children)
            queue.push_back({child, int(next)});
    }
    return jointOfNode;
}

ModelData::Curve readCurve(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, int components)
{
    // Anything but STEP is treated as linear. Cubic splines store three values for each time, so
    // the comparison of lengths below refuses them.
    ModelData::Curve curve{{}, readAccessor(file, sampler.output, components), sampler.interpolation == "STEP"};
    for (const glm::vec4& time : readAccessor(file, sampler.input, 1))
        curve.times.push_back(time.x);
    // `locate` searches the times by halves, which needs them in order. Equal times are allowed.
    require(curve.times.size() == curve.values.size() && std::ranges::is_sorted(curve.times),
            "keyframes need one value each, in order of time");
    return curve;
}

void addClip(const tinygltf::Model& file, const std::vector<int>& jointOfNode, ModelData& data)
{
    const tinygltf::Animation& clip = file.animations.front();
    for (const tinygltf::AnimationChannel& channel : clip.channels) {
        const int jointIndex = item(jointOfNode, channel.target_node);
        const std::string& path = channel.target_path;
        // Passes over nodes outside the scene and paths such as the weights of morph targets.
        if (jointIndex < 0 || (path != "translation" && path != "rotation" && path != "scale"))
            continue;
        ModelData::Joint& joint = data.joints[size_t(jointIndex)];
        ModelData::Curve& curve = path == "rotation" ? joint.rotations
                                  : path == "scale"  ? joint.scales
                                                     : joint.translations;
        // If two channels drive the same path of one joint, the later one replaces the earlier.
        curve = readCurve(file, item(clip.samplers, channel.sampler), path == "rotation" ? 4 : 3);
        // The clip lasts until the latest keyframe of any curve that is kept. `back` has something
        // to return, since `readAccessor` refuses an empty accessor.
        data.clipDuration = std::max(data.clipDuration, curve.times.back());
    }
}

} // namespace

ModelData readGltf(std::string_view bytes)
{
    const tinygltf::Model file = parse(bytes);
    ModelData data;
    // Has to come before `addClip`, which looks up its targets in this table and stores curves in
    // the joints.
    const std::vector<int> jointOfNode = addJoints(file, data);
    require(!data.pieces.empty(), "it has no triangles");
    if (const tinygltf::Value& extras = item(file.scenes, std::max(file.defaultScene, 0)).extras;
        extras.Has(kStandInBelow)) {
        require(extras.Get(kStandInBelow).IsNumber(), "a stand-in's height is not a number");
        data.standInBelow = float(extras.Get(kStandInBelow).GetNumberAsDouble());
    }
    if (!file.animations.empty())
        addClip(file, jointOfNode, data);
    return data;
}

} // namespace engine

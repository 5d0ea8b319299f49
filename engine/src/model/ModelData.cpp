/*
 * Shares loaded models by name and computes where their joints are at a given moment. `pose`
 * samples three curves for each joint, where `locate` finds the keyframes to mix, and chains the
 * result to the parent's transform.
 */
#include "model/ModelData.h"

#include "engine/Diagnostics.h"
#include "engine/Files.h"
#include "model/GltfReader.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

/// The keyframes either side of a moment, and how far between them it lies.
struct Between {
    glm::vec4 from;
    glm::vec4 to;
    float share;
};

Between locate(const ModelData::Curve& curve, float seconds)
{
    // The first keyframe later than the moment. For times 0, 1 and 3 at 2 s it is index 2, the
    // previous is 1, and the share is (2 - 1) / (3 - 1) = 0.5.
    const auto next = size_t(std::ranges::upper_bound(curve.times, seconds) - curve.times.begin());
    const size_t previous = next > 0 ? next - 1 : 0;
    // Before the first keyframe its value holds, and after the last one that value stays.
    if (next == 0 || next == curve.times.size() || curve.stepped)
        return {curve.values[previous], curve.values[previous], 0};
    // The next time is strictly later than the moment and the previous is not, so the divisor is
    // above zero even if some keyframes share a time.
    return {curve.values[previous], curve.values[next],
            (seconds - curve.times[previous]) / (curve.times[next] - curve.times[previous])};
}

glm::vec3 sample(const ModelData::Curve& curve, float seconds, glm::vec3 atRest)
{
    if (curve.times.empty())
        return atRest;
    const auto [from, to, share] = locate(curve, seconds);
    return glm::mix(from, to, share);
}

glm::quat sample(const ModelData::Curve& curve, float seconds, glm::quat atRest)
{
    if (curve.times.empty())
        return atRest;
    const auto [from, to, share] = locate(curve, seconds);
    return glm::slerp(glm::quat(from.w, from), glm::quat(to.w, to), share);
}

} // namespace

std::shared_ptr<const ModelData> ModelData::load(const std::string& name)
{
    // Weak pointers let a model's data go with its last user. A failed load leaves an expired
    // entry, so the next call tries the file again.
    static std::map<std::string, std::weak_ptr<const ModelData>> loaded;
    if (auto data = loaded[name].lock())
        return data;
    try {
        const std::optional<std::string> bytes = files::read(name);
        if (!bytes)
            throw std::runtime_error("no such file");
        auto data = std::make_shared<const ModelData>(readGltf(*bytes));
        loaded[name] = data;
        return data;
    } catch (const std::exception& error) {
        reportFault(Fault::Asset, name + ": " + error.what());
        return nullptr;
    }
}

void ModelData::pose(float seconds, std::vector<Transform>& transforms) const
{
    transforms.clear();
    for (const Joint& joint : joints) {
        // Read from right to left: scale, then rotation, then translation, then the node's matrix.
        // The rotation is normalized because the file's numbers need not have unit length, which
        // would distort the shape.
        const Transform local = glm::translate(joint.matrix, sample(joint.translations, seconds, joint.translation)) *
                                glm::mat4_cast(glm::normalize(sample(joint.rotations, seconds, joint.rotation))) *
                                glm::scale(Transform(1), sample(joint.scales, seconds, joint.scale));
        // The parent's transform is already in the list, since `readGltf` puts parents before
        // their children.
        transforms.push_back(joint.parent < 0 ? local : transforms[size_t(joint.parent)] * local);
    }
}

} // namespace engine

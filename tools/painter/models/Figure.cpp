/*
 * Works out a motion's value at a moment of the clip, and the rotation and triangle count of a
 * figure.
 */
#include "models/Figure.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace painter {

glm::vec3 Motion::at(float progress) const
{
    const size_t spans = keys.size() - 1;
    // Holds progress 1 in the last pass, so the clip ends on the last key. With three keys and
    // repeat 2, progress 0.75 is pass 1, place 1, the middle key.
    const float pass = std::min(std::floor(progress * float(repeat)), float(repeat - 1));
    const float place = (progress * float(repeat) - pass) * float(spans);
    const size_t from = std::min(size_t(place), spans - 1);

    // A motion that ends where it began flows on into its own start; any other runs straight out of its ends.
    const bool closed = keys.front() == keys.back();
    const glm::vec3 beforeStart = closed ? keys[spans - 1] : 2.f * keys[0] - keys[1];
    const glm::vec3 afterEnd = closed ? keys[1] : 2.f * keys[spans] - keys[spans - 1];
    // Two equal keys hold still; the spline would swing away between them under the pull of their
    // neighbours.
    if (keys[from] == keys[from + 1])
        return keys[from];
    return glm::catmullRom(from > 0 ? keys[from - 1] : beforeStart, keys[from], keys[from + 1],
                           from + 1 < spans ? keys[from + 2] : afterEnd, place - float(from));
}

size_t triangleCount(const Figure& figure)
{
    size_t triangles = 0;
    for (const Joint& joint : figure.joints)
        triangles += joint.surface.indices.size() / 3;
    return triangles;
}

glm::mat4 rotationOf(glm::vec3 degrees)
{
    const glm::vec3 radians = glm::radians(degrees);
    return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

} // namespace painter

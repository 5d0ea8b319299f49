/// A model ready to be written: rigid pieces hung on joints, and one clip that moves them.
#pragma once

#include "models/Shapes.h"

#include <string>

namespace painter {

struct Joint {
    std::string name;    ///< Also the name of its mesh.
    int parent = -1;     ///< The index of an earlier joint.
    glm::vec3 offset{0}; ///< From the parent's pivot.
    glm::vec3 turn{0};   ///< Degrees; see rotationOf.
    glm::vec3 scale{1};
    Surface surface; ///< Around the joint's pivot; may be empty.
    Surface standIn; ///< The same with fewer sides, where the figure has a stand-in.
};

/// One property of one joint over the whole clip.
struct Motion {
    enum class Kind { Move, Turn, Scale };

    int joint = 0;
    Kind kind = Kind::Move;
    std::vector<glm::vec3> keys; ///< At least two, evenly spaced in time, and relative to the joint at rest.
    int repeat = 1;              ///< How often the keys are gone through.

    /// The value on a smooth curve through the keys, at `progress` (0 to 1) of the clip.
    glm::vec3 at(float progress) const;
};

struct Figure {
    std::vector<Joint> joints; ///< The first is the root.
    std::string texture;       ///< A picture's name, or empty.
    float seconds = 0;
    std::vector<Motion> motions;
    /// While the figure is shorter than this many pixels on the screen, its joints' stand-ins are drawn; 0 where it
    /// has none.
    float standInBelow = 0;
};

size_t triangleCount(const Figure& figure);

/// Turns by degrees about Z, then X, then Y.
glm::mat4 rotationOf(glm::vec3 degrees);

} // namespace painter

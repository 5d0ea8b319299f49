/// What a model file holds, checked and ready to draw. Shared by all the models made from that file.
#pragma once

#include "render/Mesh.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

struct ModelData {
    /// The keyframes of one property: a vector, or a quaternion as x, y, z, w. Empty when the clip leaves it alone.
    struct Curve {
        /// Seconds, never falling.
        std::vector<float> times;
        std::vector<glm::vec4> values;
        bool stepped = false;
    };

    struct Joint {
        /// An earlier joint, or -1.
        int parent = -1;
        /// Applied after the three below; a file gives one or the others.
        Transform matrix{1};
        glm::vec3 translation{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        Curve translations;
        Curve rotations;
        Curve scales;
    };

    struct Piece {
        std::string meshName;
        size_t joint = 0;
        std::shared_ptr<const Mesh> mesh;
        /// The same piece with fewer triangles, or null.
        std::shared_ptr<const Mesh> standIn;
        Color color;
        /// The name of an image file, or empty.
        std::string texture;
        bool translucent = false;
        /// The file's word: a closed figure shows only the faces turned towards the camera.
        bool twoSided = true;
    };

    std::vector<Joint> joints;
    std::vector<Piece> pieces;
    float clipDuration = 0;
    /// Pixels: the pieces' stand-ins are drawn while the figure shows shorter than this. 0 where it has none.
    float standInBelow = 0;

    /// Null, and a reported fault, when the file is missing or unsound. A file stays loaded while it is in use.
    static std::shared_ptr<const ModelData> load(const std::string& name);

    /// Every joint's transform in the model's space at that moment of the clip.
    void pose(float seconds, std::vector<Transform>& transforms) const;
};

} // namespace engine

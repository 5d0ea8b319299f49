/// A lit 3D figure from a binary glTF file, with the file's first animation as its clip. Its faces show from both sides
/// unless the file's material says that they need not.
#pragma once

#include "engine/Sprite.h"

#include <optional>

namespace engine {

struct ModelData;

/// The node's opacity and tint apply to the whole figure. Models of one file share its meshes, while each has its
/// own pose and textures.
class Model : public Node {
public:
    /// Draws nothing itself: a group for other models.
    Model() = default;
    /// An empty model, and a reported fault, when the file does not load.
    explicit Model(const std::string& file);

    bool isEmpty() const { return !mData; }

    /// Puts the image on every mesh.
    void setTexture(const std::string& imageName);
    /// Returns whether the model has a mesh of that name.
    bool setMeshTexture(std::string_view meshName, const std::string& imageName);
    /// Null for a mesh without one, and for an unknown name.
    TexturePtr meshTexture(std::string_view meshName) const;

    /// With any blend but the normal one the figure glows: it is unlit, and hides nothing behind it.
    void setBlend(Blend blend) { mBlend = blend; }

    /// Seconds; 0 without a clip.
    float clipDuration() const;
    /// Plays the clip once on the model that runs it, and holds the last pose: `car->run(forever(car->clip()));`.
    Action clip() const;
    /// Takes the pose of that moment of the clip. A new model is in the pose of 0.
    void setClipTime(float seconds);
    /// Where a mesh's origin is now, in the model's own space.
    std::optional<Vec3> meshPosition(std::string_view meshName) const;

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    std::optional<size_t> findPiece(std::string_view meshName) const;

    std::shared_ptr<const ModelData> mData;
    /// One for each joint, in the model's space.
    std::vector<Transform> mPose;
    /// One for each piece.
    std::vector<TexturePtr> mTextures;
    Blend mBlend;
};

} // namespace engine

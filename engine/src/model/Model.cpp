/*
 * Draws a model whose geometry is shared through `ModelData`, while each `Model` has its own
 * textures and pose. Setting the clip's time recomputes the pose, which drawing and `meshPosition`
 * then read. `mTextures` runs parallel to the pieces and stays empty if the file could not be
 * loaded, so loops over it never touch the missing data.
 */
#include "engine/Model.h"

#include "model/ModelData.h"
#include "render/Renderer.h"

namespace engine {
namespace {

class PlayClip : public IntervalAction {
public:
    using IntervalAction::IntervalAction;

private:
    // `t` is the share of the clip that has passed: 0.25 of a 2 s clip shows the moment 0.5 s. The
    // cast to a reference throws if the action is run on a node that is not a `Model`.
    void onStep(Node& target, float t) override { dynamic_cast<Model&>(target).setClipTime(t * float(duration())); }
};

} // namespace

Model::Model(const std::string& file) : mData(ModelData::load(file))
{
    if (!mData)
        return;
    for (const ModelData::Piece& piece : mData->pieces)
        mTextures.push_back(piece.texture.empty() ? nullptr : textures::load(piece.texture));
    // Fills the pose at once, since drawing looks up a transform for each piece even if no clip is
    // ever played.
    setClipTime(0);
}

void Model::setTexture(const std::string& imageName)
{
    // Keeps the number of entries, one for each piece, and loads the image once for all of them.
    mTextures.assign(mTextures.size(), textures::load(imageName));
}

bool Model::setMeshTexture(std::string_view meshName, const std::string& imageName)
{
    bool found = false;
    // A mesh becomes one piece for each of its triangle primitives, so several can bear the name
    // and all of them change.
    for (size_t i = 0; i < mTextures.size(); ++i) {
        if (mData->pieces[i].meshName == meshName) {
            mTextures[i] = textures::load(imageName);
            found = true;
        }
    }
    return found;
}

TexturePtr Model::meshTexture(std::string_view meshName) const
{
    const std::optional<size_t> piece = findPiece(meshName);
    return piece ? mTextures[*piece] : nullptr;
}

float Model::clipDuration() const
{
    return mData ? mData->clipDuration : 0;
}

Action Model::clip() const
{
    return PlayClip(clipDuration());
}

void Model::setClipTime(float seconds)
{
    if (mData)
        mData->pose(seconds, mPose);
}

std::optional<Vec3> Model::meshPosition(std::string_view meshName) const
{
    const std::optional<size_t> piece = findPiece(meshName);
    if (!piece)
        return std::nullopt;
    // The fourth column of a transform is where it puts the origin. The result is in the model's
    // own space, without the node's transform.
    const glm::vec4 origin = mPose[mData->pieces[*piece].joint][3];
    return Vec3(origin.x, origin.y, origin.z);
}

std::optional<size_t> Model::findPiece(std::string_view meshName) const
{
    for (size_t i = 0; i < mTextures.size(); ++i)
        if (mData->pieces[i].meshName == meshName)
            return i;
    return std::nullopt;
}

void Model::draw(Renderer& renderer, const Transform& transform)
{
    if (!renderer.isDrawing() || !mData)
        return;
    const Color shown = shownColor();
    renderer.beginFigure(mData->standInBelow);
    for (size_t i = 0; i < mTextures.size(); ++i) {
        const ModelData::Piece& piece = mData->pieces[i];
        // The node's opacity travels apart from its color, so only red, green and blue are
        // multiplied in. Any blend mode but the normal one turns lighting off.
        const MeshLook look{.texture = mTextures[i],
                            .color = modulated(piece.color, {shown.r, shown.g, shown.b}),
                            .opacity = shown.a,
                            .blend = mBlend,
                            .cameras = cameraMask(),
                            .lit = mBlend == kNormalBlend,
                            .translucent = piece.translucent,
                            .twoSided = piece.twoSided};
        // The pose takes the piece from its joint into the model's space, and `transform` takes it
        // on from there.
        renderer.drawMesh(piece.mesh, look, transform * mPose[piece.joint], piece.standIn);
    }
    renderer.endFigure();
}

} // namespace engine

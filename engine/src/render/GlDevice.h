/// Turns a `DrawList` into GL calls. Made once a context is current, and dropped before that context.
#pragma once

#include "engine/Application.h"
#include "render/DrawList.h"
#include "render/GpuTexture.h"
#include "render/MeshJoining.h"
#include "render/Shaders.h"

namespace engine {

/// What one frame asked of GL.
struct DrawCounts {
    int calls = 0;
    int triangles = 0;
};

class GlDevice {
public:
    GlDevice();

    DrawCounts draw(const DrawList& list);
    /// Waits until every pixel is drawn.
    void finish();
    Screenshot readPixels(Size frameSize);

    /// Models are drawn in this order. A fading figure is drawn twice, first for its depth alone, so that it shows only
    /// its nearest faces; one too small for the order of its faces to show is drawn once, nearest faces first.
    enum class MeshPass { Solid, Translucent, FadingDepth, Fading, FadingNearestFirst, Glowing };

private:
    struct BillboardView {
        const BillboardDraw* billboard;
        const CameraView* camera;
        float distance;
    };

    void clear(const DrawList& list);
    void drawBillboards(const DrawList& list);
    void drawModels(const DrawList& list);
    void drawMeshes(const DrawList& list, const CameraView& camera);
    void drawMesh(const MeshDraw& draw, const CameraView& camera, MeshPass pass);
    void drawJoined(const MeshGroup& group, const CameraView& camera, MeshPass pass);
    /// Sets up the program, texture and ways of drawing of a mesh of that look.
    const Program& useLook(const MeshLook& look, const PixelBox& scissor, MeshPass pass, bool mirrored);
    void drawBatch(const Batch& batch, const Transform& matrix);
    void clearStencil(const Batch& batch);

    void count(size_t triangles);
    void bind(Texture& texture, bool filtered);
    void upload(Texture& texture);
    void setBlend(Blend blend, bool needed);
    void setStencil(StencilUse use, int level);

    Shaders mShaders;
    std::shared_ptr<TextureBin> mBin = std::make_shared<TextureBin>();
    GLuint mIndexBuffer = 0;
    /// The quads of the frame being drawn.
    const DrawVertex* mVertices = nullptr;
    std::vector<BillboardView> mBillboardViews;
    /// The meshes of one pass, and how they join.
    std::vector<const MeshDraw*> mPassDraws;
    MeshJoiner mJoiner;
    DrawCounts mCounts;
};

} // namespace engine

/// The GL programs: one source, compiled with only the features that a draw call needs, since every instruction
/// counts where pixels are filled in software.
#pragma once

#include <GLES2/gl2.h>

#include <array>

namespace engine {

enum ShaderFeature : unsigned {
    kTextured = 1 << 0,
    kTinted = 1 << 1,
    kGreyed = 1 << 2,
    /// Discards what is not above the alpha threshold.
    kCutOut = 1 << 3,
    /// The vertices are `MeshVertex`.
    kMeshed = 1 << 4,
    kLit = 1 << 5,
};

enum VertexAttribute : GLuint { kPositionAttribute, kUvAttribute, kColorAttribute, kNormalAttribute };

struct Program {
    GLuint name = 0;
    GLint matrix = -1;
    GLint normalMatrix = -1;
    GLint tint = -1;
    GLint alphaThreshold = -1;
    /// Offset and scale from a model's texture coordinates to those of the texture that it is drawn from.
    GLint uvPlace = -1;
};

/// The programs go with their context.
class Shaders {
public:
    /// Compiles it on first use, and throws if that fails.
    const Program& use(unsigned features);
    /// For when other code may have chosen a program.
    void forgetCurrent() { mCurrent = 0; }

private:
    std::array<Program, kLit * 2> mPrograms;
    GLuint mCurrent = 0;
};

} // namespace engine

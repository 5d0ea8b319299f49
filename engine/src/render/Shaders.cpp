/*
 * Builds one GL program per combination of feature bits from a single vertex and a single fragment
 * source, whose optional parts are switched on by `#define` lines. `use` looks the combination up
 * by its bits, builds it on the first request and binds it only when another program was current.
 * Attribute locations are the same in all programs, while uniform locations are read back from
 * each one. The calls need a current GL context.
 */
#include "render/Shaders.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Entry n is the macro for bit `1 << n` of `ShaderFeature`, so both must keep the same order.
constexpr const char* kFeatureNames[] = {"TEXTURED", "TINTED", "GREYED", "CUT_OUT", "MESHED", "LIT"};
// The index is the attribute's location, in the order of `VertexAttribute`.
constexpr const char* kAttributeNames[] = {"position", "uv", "color", "normal"};

// The lights travel with the camera: a key light from above left, and a sky that is brighter than the ground.
constexpr const char* kVertexSource = R"(
uniform mat4 matrix;
uniform mat3 normalMatrix;
uniform vec4 tint;
uniform vec4 uvPlace;
attribute vec4 position;
attribute vec2 uv;
attribute vec4 color;
attribute vec3 normal;
varying vec2 texel;
varying vec4 shade;

const vec3 keyLight = vec3(-0.36, 0.60, 0.71);

void main()
{
    gl_Position = matrix * position;
    texel = uv;
    shade = color;
#ifdef MESHED
    // A model's picture may be packed onto a page with others.
    texel = uvPlace.xy + uv * uvPlace.zw;
    shade *= tint;
    shade.rgb *= shade.a;
#endif
#ifdef LIT
    vec3 facing = normalMatrix * normal;
    facing /= max(length(facing), 1e-6);
    shade.rgb *= 0.56 + 0.10 * facing.y + 0.50 * max(dot(facing, keyLight), 0.0);
#endif
}
)";

// The threshold is compared with the alpha after tinting, and a threshold of 0 still discards
// fully transparent pixels.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float alphaThreshold;
varying vec2 texel;
varying vec4 shade;

void main()
{
    vec4 result = vec4(1.0);
#ifdef TEXTURED
    result = texture2D(picture, texel);
#endif
#ifdef TINTED
    result *= shade;
#endif
#ifdef GREYED
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef CUT_OUT
    if (result.a <= alphaThreshold)
        discard;
#endif
    gl_FragColor = result;
}
)";

// A compile error is not looked for here: it makes the link in `build` fail, which throws.
void attachShader(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until its program is deleted.
    glDeleteShader(shader);
}

Program build(unsigned features)
{
    std::string defines;
    for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        // For example, features 18 is binary 10010, which defines TINTED and MESHED.
        if (features >> bit & 1)
            defines += std::string("#define ") + kFeatureNames[bit] + "\n";
    }

    const GLuint name = glCreateProgram();
    attachShader(name, GL_VERTEX_SHADER, defines + kVertexSource);
    attachShader(name, GL_FRAGMENT_SHADER, defines + kFragmentSource);
    // Locations take effect at the next link, so this must come before it.
    for (GLuint attribute = 0; attribute < std::size(kAttributeNames); ++attribute)
        glBindAttribLocation(name, attribute, kAttributeNames[attribute]);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = "";
        glGetProgramInfoLog(name, sizeof log, nullptr, log);
        glDeleteProgram(name);
        throw std::runtime_error(std::string("OpenGL ES refused a shader: ") + log);
    }
    // In the order of `Program`'s fields. A uniform that the variant does not use gets -1, which
    // GL ignores when it is set.
    return {name,
            glGetUniformLocation(name, "matrix"),
            glGetUniformLocation(name, "normalMatrix"),
            glGetUniformLocation(name, "tint"),
            glGetUniformLocation(name, "alphaThreshold"),
            glGetUniformLocation(name, "uvPlace")};
}

} // namespace

// `features` must be below 64, the size of the table. If the build throws, the slot stays empty
// and the next call tries again.
const Program& Shaders::use(unsigned features)
{
    Program& program = mPrograms[features];
    if (!program.name)
        program = build(features);
    if (mCurrent != program.name)
        glUseProgram(mCurrent = program.name);
    return program;
}

} // namespace engine

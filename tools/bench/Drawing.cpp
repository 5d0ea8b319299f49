/// What the scene graph costs: on the processor alone, and against drawing the same quads by hand.

#include "Benchmarks.h"
#include "Measure.h"

#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <random>

using namespace engine;

namespace bench {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr Size kScreen{1334, 750};
constexpr int kSpriteSide = 80;
constexpr Vec2 kTravel{90, 50};

// One picture holds both, so that the raw frame can be a single call. No pixel of it is opaque or clear, so that
// the renderer has to blend every one.
constexpr Rect kLayerRect({}, kScreen);
constexpr Rect kSpriteRect(0, kScreen.height, kSpriteSide, kSpriteSide);
constexpr Size kAtlas(kScreen.width, kScreen.height + kSpriteSide);

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
varying vec2 texel;
void main() { gl_Position = vec4(position, 0.0, 1.0); texel = uv; })";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D picture;
varying vec2 texel;
void main() { gl_FragColor = texture2D(picture, texel); })";

std::vector<Color> atlasPixels()
{
    std::vector<Color> pixels(size_t(kAtlas.width * kAtlas.height));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {uint8_t(i % 200), uint8_t(i / 7 % 200), 90, 200};
    return pixels;
}

/// Starts a scene of still layers under sprites that move to and fro, and returns them all in drawing order.
std::vector<Sprite*> populate(int layers, int sprites)
{
    const TexturePtr atlas = Texture::fromPixels("atlas", int(kAtlas.width), atlasPixels());
    auto* scene = new Scene;
    stage().setDesignSize(kScreen);
    stage().replaceScene(scene);

    std::minstd_rand random;
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    std::vector<Sprite*> nodes;
    for (int i = 0; i < layers + sprites; ++i) {
        Sprite* node =
            nodes.emplace_back(scene->addChild(new Sprite(Frame{atlas, i < layers ? kLayerRect : kSpriteRect})));
        node->setPosition(kScreen.centre());
        if (i < layers)
            continue;
        node->setPosition({between(0, kScreen.width - kTravel.x), between(0, kScreen.height - kTravel.y)});
        node->run(forever(sequence(moveBy(between(1, 2), kTravel), moveBy(between(1, 2), -kTravel))));
    }
    return nodes;
}

/// The least GL that draws the sprites where they stand. What it makes goes with the context.
class RawDrawing {
public:
    RawDrawing() : mProgram(glCreateProgram())
    {
        for (const auto& [kind, source] :
             {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
            const GLuint shader = glCreateShader(GLenum(kind));
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(mProgram, shader);
        }
        glBindAttribLocation(mProgram, 0, "position");
        glBindAttribLocation(mProgram, 1, "uv");
        glLinkProgram(mProgram);

        glGenTextures(1, &mTexture);
        glBindTexture(GL_TEXTURE_2D, mTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GLsizei(kAtlas.width), GLsizei(kAtlas.height), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, atlasPixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    /// Milliseconds, until every pixel is drawn.
    double draw(const std::vector<Sprite*>& sprites)
    {
        mCorners.clear();
        for (const Sprite* sprite : sprites)
            addQuad(sprite->boundingBox(), sprite->frame().rect);

        const auto start = std::chrono::steady_clock::now();
        glUseProgram(mProgram);
        glBindTexture(GL_TEXTURE_2D, mTexture);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &mCorners[0].position);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), &mCorners[0].uv);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(mCorners.size()));
        glFinish();
        if (glGetError() != GL_NO_ERROR)
            throw std::runtime_error("the raw frame was not drawn");
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    void addQuad(Rect box, Rect source)
    {
        constexpr Vec2 kTwoTriangles[] = {{0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}};
        for (const auto [x, y] : kTwoTriangles) {
            mCorners.push_back(
                {{(box.x + x * box.width) / kScreen.width * 2 - 1, (box.y + y * box.height) / kScreen.height * 2 - 1},
                 {(source.x + x * source.width) / kAtlas.width, (source.maxY() - y * source.height) / kAtlas.height}});
        }
    }

    GLuint mProgram;
    GLuint mTexture = 0;
    std::vector<Corner> mCorners;
};

} // namespace

void scene()
{
    Application application({.frameSize = kScreen, .offscreen = true});
    populate(0, 2000);

    // A drawn frame's share includes working out the quads, which a frame that is only visited leaves out.
    const Comparison frame = compareMedians([&] { return application.runFrame(kFrameSeconds, true).cpuMilliseconds; },
                                            [&] { return application.runFrame(kFrameSeconds, false).cpuMilliseconds; });
    report("scene_cpu_ms", frame.subject);
    report("scene_undrawn_cpu_ms", frame.baseline);
}

void sprites()
{
    Application application({.frameSize = kScreen, .offscreen = true});
    const std::vector<Sprite*> nodes = populate(2, 1000);
    application.runFrame(kFrameSeconds, true);

    RawDrawing raw;
    const Comparison frame = compareMedians([&] { return application.runFrame(kFrameSeconds, true).totalMilliseconds; },
                                            [&] { return raw.draw(nodes); });
    report("sprites_frame_ms", frame.subject);
    report("sprites_raw_gl_ms", frame.baseline);
    report("sprites_vs_raw_gl", frame.ratio());
}

} // namespace bench

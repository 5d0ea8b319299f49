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
constexpr Vec2 kTravel{90, 50};

/// Two ways to spend a frame: on filling pixels, and on the scene graph's own work of one quad a node.
struct SpriteLoad {
    const char* name;
    int layers;
    int sprites;
    int side;
};
constexpr SpriteLoad kFillBound{"sprites", 2, 1000, 80};
constexpr SpriteLoad kNodeBound{"small_sprites", 0, 10000, 8};
constexpr int kLargestSide = 80;

// One picture holds them all, so that the raw frame binds a single texture. No pixel of it is opaque or clear, so
// that the renderer has to blend every one.
constexpr Rect kLayerRect({}, kScreen);
constexpr Size kAtlas(kScreen.width, kScreen.height + kLargestSide);

constexpr Rect spriteRect(int side)
{
    return {0, kScreen.height, float(side), float(side)};
}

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
std::vector<Sprite*> populate(int layers, int sprites, int side = kLargestSide)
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
            nodes.emplace_back(scene->addChild(new Sprite(Frame{atlas, i < layers ? kLayerRect : spriteRect(side)})));
        node->setPosition(kScreen.centre());
        if (i < layers)
            continue;
        node->setPosition({between(0, kScreen.width - kTravel.x), between(0, kScreen.height - kTravel.y)});
        node->run(forever(sequence(moveBy(between(1, 2), kTravel), moveBy(between(1, 2), -kTravel))));
    }
    return nodes;
}

/// The least GL that draws the sprites where they stand, filtered as the renderer filters them: the layers lie on
/// whole pixels and are sampled as they are, the moving sprites bilinearly. What it makes goes with the context.
class RawDrawing {
public:
    explicit RawDrawing(int layers) : mLayers(layers), mProgram(glCreateProgram())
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
        const auto layerCorners = GLsizei(mLayers * kCornersInQuad);
        if (layerCorners > 0) {
            setFilter(GL_NEAREST);
            glDrawArrays(GL_TRIANGLES, 0, layerCorners);
        }
        setFilter(GL_LINEAR);
        glDrawArrays(GL_TRIANGLES, layerCorners, GLsizei(mCorners.size()) - layerCorners);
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
    static constexpr size_t kCornersInQuad = 6;

    static void setFilter(GLint filter)
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }

    void addQuad(Rect box, Rect source)
    {
        constexpr std::array<Vec2, kCornersInQuad> kTwoTriangles = {{{0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}}};
        for (const auto [x, y] : kTwoTriangles) {
            mCorners.push_back(
                {{(box.x + x * box.width) / kScreen.width * 2 - 1, (box.y + y * box.height) / kScreen.height * 2 - 1},
                 {(source.x + x * source.width) / kAtlas.width, (source.maxY() - y * source.height) / kAtlas.height}});
        }
    }

    int mLayers;
    GLuint mProgram;
    GLuint mTexture = 0;
    std::vector<Corner> mCorners;
};

/// The raw side is timed from its first GL call: working out its quads is left out, where the engine's frame also
/// runs the actions, visits the nodes and works out theirs.
void sprites(const SpriteLoad& load)
{
    Application application({.frameSize = kScreen, .offscreen = true});
    const std::vector<Sprite*> nodes = populate(load.layers, load.sprites, load.side);
    application.runFrame(kFrameSeconds, true);

    RawDrawing raw(load.layers);
    const Comparison frame = compareMedians([&] { return application.runFrame(kFrameSeconds, true).totalMilliseconds; },
                                            [&] { return raw.draw(nodes); });
    const std::string name = load.name;
    report(name + "_frame_ms", frame.subject);
    report(name + "_raw_gl_ms", frame.baseline);
    report(name + "_vs_raw_gl", frame.ratio());
}

} // namespace

void scene()
{
    Application application({.frameSize = kScreen, .offscreen = true});
    populate(0, 2000);

    // A drawn frame's share includes working out the quads and handing them to GL, which a frame that is only
    // visited leaves out.
    const Comparison frame = compareMedians([&] { return application.runFrame(kFrameSeconds, true).cpuMilliseconds; },
                                            [&] { return application.runFrame(kFrameSeconds, false).cpuMilliseconds; });
    report("scene_cpu_ms", frame.subject);
    report("scene_undrawn_cpu_ms", frame.baseline);
}

void sprites()
{
    sprites(kFillBound);
    sprites(kNodeBound);
}

} // namespace bench

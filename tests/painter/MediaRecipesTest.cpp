/*
 * Feeds short recipes for sounds, particles and models to the makers and checks what comes out,
 * either as plain data or through the engine that plays and draws it. A recipe goes through a YAML
 * file, becomes an Asset and is made into the bytes of a media file, which is stored under its own
 * name for the engine to load. The tests of notation and shapes call their functions directly,
 * without files. A picture or media file is written before the engine object that names it is
 * created.
 */
#include "Makers.h"
#include "engine/Model.h"
#include "engine/Particles.h"
#include "models/Model.h"
#include "models/Shapes.h"
#include "sound/Notation.h"
#include "sound/Sound.h"
#include "sound/Track.h"
#include "support/MediaTest.h"
#include "support/Screen.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <thread>

using namespace painter;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class MediaRecipes : public MediaTest {
protected:
    Asset asset(const std::string& name, const std::string& recipe) const
    {
        return RecipeFile(assets.write("recipes.yaml", "res_sound:\n  " + name + ": " + recipe)).assets().at(0);
    }

    // Errors from reading or making the recipe pass through to the caller, which the tests of bad
    // recipes rely on.
    void build(const std::string& name, const std::string& recipe) const
    {
        assets.write(name, make(asset(name, recipe)));
    }

    // Stops at the samples and leaves out make(), so that levels and lengths are measured on the
    // sound itself and not on an encoded file.
    std::vector<float> samples(const std::string& recipe) const { return synthesise(asset("a.mp3", recipe).recipe); }
};

TEST(Notation, ReadsMelodiesAndChords)
{
    // A dash holds the note before it, so A4 lasts 2 steps; a dot is a rest, a plus sounds notes
    // together, and the bar line takes no step. Pitches are MIDI numbers: A4 is 69.
    const Phrase melody = readMelody("A4 - . | C#5+Bb3 . .");
    EXPECT_EQ(melody.steps, 6);
    EXPECT_THAT(melody.notes, ElementsAre(Note{0, 2, 69}, Note{3, 1, 73}, Note{3, 1, 58}));
    // Each chord lasts for the whole pattern, here two steps. A number counts chord tones upwards
    // and goes on into the next octave: C from octave 3 gives 48, 52, 55, 60, 64, so "5" is 64,
    // and for Am it is 72. An "x" strikes the three basic tones at once.
    EXPECT_THAT(readAccompaniment("C Am", "5 x", 3).notes,
                ElementsAre(Note{0, 1, 64}, Note{1, 1, 48}, Note{1, 1, 52}, Note{1, 1, 55}, Note{2, 1, 72},
                            Note{3, 1, 57}, Note{3, 1, 60}, Note{3, 1, 64}));
}

TEST_F(MediaRecipes, ANoteIsInTune)
{
    // A3 is 220 Hz, and a shift of 12 semitones doubles that to 440.
    const auto second = samples("{room: 0, shift: 12, layers: {notes: A3, by: pure, step: 2}}");
    int cycles = 0;
    // A pure tone rises through zero once a cycle, so one second of samples counts its frequency.
    // The sound has to last longer than that second, or at() throws.
    for (size_t i = 1; i <= kSampleRate; ++i)
        cycles += second.at(i - 1) < 0 && second.at(i) >= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

TEST_F(MediaRecipes, NoMixClipsAndEachIsTheSameEveryTime)
{
    // The gains are far too high on purpose, so the mix has to be brought down. The peak is then
    // expected at the ceiling itself, not merely below it, and the larger swing may be the
    // negative one.
    const std::string din = "{level: 9, layers: [{drums: k+s+c+t, gain: 50}, {noise: [20, 30000], seconds: 1}]}";
    const auto mix = samples(din);
    const auto [least, most] = std::ranges::minmax(mix);
    EXPECT_NEAR(std::max(-least, most), Track::kCeiling, 1e-4);
    // Noise is part of this recipe, so equal bytes also show that nothing random carries over from
    // one making to the next.
    EXPECT_EQ(make(asset("a.mp3", din)), make(asset("a.mp3", din)));
}

TEST_F(MediaRecipes, ATuneLoopsWithoutAClick)
{
    // Two chords of eight steps fill 4 seconds, a quarter of a second a step. The one note stands
    // on the last step of each chord, so the second sounds from 3.75 s and its tail has to wrap
    // round. The tune opens on rests: without the wrap its first 1000 samples would be silent.
    const auto tune = samples("{tempo: 120, chords: C G, layers: {pattern: . . . . . . . 1, by: pad, octave: 3}}");
    ASSERT_EQ(tune.size(), toSamples(4));
    EXPECT_GT(*std::max_element(tune.begin(), tune.begin() + 1000), 0.05f) << "the last note rings into the start";
    // In a loop the first sample follows the last, and a jump between them would be heard as a
    // click.
    EXPECT_NEAR(tune.front(), tune.back(), 0.02f);
}

TEST_F(MediaRecipes, ShortAndLongSoundsReachTheDevice)
{
    build("short.mp3", "{loop: 1, layers: {notes: A4, by: pure}}");
    build("long.mp3", "{loop: 10, layers: {notes: A4, by: pure}}");
    // SDL's disk driver writes to a file what a sound card would get. Both variables are set
    // before the device is opened, since SDL reads them then.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    for (const std::string file : {"short.mp3", "long.mp3"}) {
        // Each sound has a file of its own, so the second cannot pass on what the first left
        // behind.
        setenv("SDL_DISKAUDIOFILE", assets.path(file + ".raw").c_str(), 1);
        ASSERT_TRUE(engine::audio::openDevice());
        ASSERT_GT(engine::audio::play(file, true), 0);
        const auto heard = [&] { return assets.read(file + ".raw").find_first_not_of('\0') != std::string::npos; };
        // The device is fed in the background, so the test polls, for 30 seconds at most, until a
        // byte other than zero arrives.
        for (int tries = 0; tries < 3000 && !heard(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(heard()) << file;
        engine::audio::shutDown();
    }
}

TEST_F(MediaRecipes, TheEngineReadsAParticleFile)
{
    writePicture("dot.png");
    // In life the pair is a mean and its variance, in fade it is the fading in and out. The place
    // and its spread are separate entries, and go to the node's position and the emitter's source.
    build("a.plist", "{picture: dot.png, additive: 1, count: 9, life: [2, 0.5], at: [3, 4], spread: [5, 6], "
                     "gravity: [7, 8], size: 20, colour: '#ff0000', fade: [0, 0.25]}");
    auto* particles = new engine::Particles("a.plist");
    const engine::Emitter& emitter = particles->emitter();
    EXPECT_EQ(particles->position(), engine::Vec2(3, 4));
    EXPECT_EQ(emitter.source.variance, engine::Vec2(5, 6));
    EXPECT_EQ(emitter.gravity, engine::Vec2(7, 8));
    EXPECT_EQ(emitter.life.variance, 0.5f);
    EXPECT_EQ(emitter.fadeOut, 0.25f);
    EXPECT_TRUE(emitter.additive);
    // What the recipe leaves out
    EXPECT_EQ(emitter.duration, engine::Emitter::kEndless);
    // With one size and one colour given, the end values equal the start. Pure red has no green,
    // so an end colour left at white would show here.
    EXPECT_EQ(emitter.endSize.mean, 20);
    EXPECT_EQ(emitter.endColor.g, 0);
}

TEST_F(MediaRecipes, TheEngineReadsAModel)
{
    writePicture("paint.png");
    build("a.c3b", "{picture: paint.png, scale: 2, seconds: 3, "
                   "motions: {joint: body, turn: [0, [0, 360, 0]]}, "
                   "joints: {body: {pivot: [0, 1, 0], parts: {ball: 1}}, "
                   "arm: {parent: body, pivot: [3, 1, 0], mirror: 1, parts: {ball: 1}}}}");
    auto* model = new engine::Model("a.c3b");
    EXPECT_FLOAT_EQ(model->clipDuration(), 3);
    EXPECT_EQ(model->meshTexture("arm"), engine::textures::load("paint.png"));
    // Pivots are measured from the model's origin, not from the parent: the arm's (3, 1, 0)
    // doubles to (6, 2, 0), and the mirror turns x to -6. Added to the body's pivot, y would be 4.
    EXPECT_EQ(model->meshPosition("arm"), engine::Vec3(-6, 2, 0));
    // A quarter of the 3 seconds is a quarter of the turn. The body turns 90 degrees about the y
    // axis and carries the arm from x -6 to z 6. The turn begins and ends in the same pose, so
    // only a time in between can show it.
    model->setClipTime(0.75f);
    EXPECT_NEAR(model->meshPosition("arm")->z, 6, 0.01);
}

TEST_F(MediaRecipes, APartMayAskForADetailOfItsOwn)
{
    // One ball has the detail on itself, the other takes it from the group around it. Both
    // together fit into 20 triangles, while a single ball at the usual detail does not.
    build("a.c3b",
          "{triangles: 20, joints: {face: {parts: [{ball: 3, detail: 0.3}, {parts: {ball: 2}, detail: 0.3}]}}}");
    EXPECT_THAT([&] { build("a.c3b", "{triangles: 20, joints: {face: {parts: {ball: 3}}}}"); },
                testing::ThrowsMessage<RecipeError>(HasSubstr("over its budget of 20")));
}

TEST_F(MediaRecipes, AFigureShownSmallDrawsItsStandIn)
{
    // A ball 4 units tall, with a glint on it; a unit is a pixel here.
    const std::string recipe = "{standIn: {detail: 0.6, below: 100}, "
                               "joints: {body: {parts: [{ball: 4}, {ball: 0.4, at: [1, 1, 2]}]}}}";
    build("a.c3b", recipe);
    const Figure figure = readFigure(asset("a.c3b", recipe).recipe);
    const int full = int(triangleCount(figure));
    const int light = int(figure.joints.back().standIn.indices.size() / 3);
    // The checks below depend on this gap: a third of the full count then stays above half of the
    // light one, so neither figure can pass for the other.
    ASSERT_LT(light, full / 2);

    Screen screen({400, 400});
    // One model serves all cases, so the choice of figure has to follow the scale from frame to
    // frame.
    auto* model = screen.add(new engine::Model("a.c3b"), {200, 200});
    const struct {
        float scale;
        uint8_t opacity;
        int triangles;
        bool turnedToTheCamera;
    } cases[] = {{10, 255, light, false},
                 {30, 255, full, false},
                 // Fading, a figure this small draws once, sorted, and so only its faces turned to the camera, about
                 // half of them; a tall one draws whole once more for its depth first.
                 {10, 128, light, true},
                 {30, 128, full, true},
                 {80, 128, 2 * full, false}};
    for (const auto& c : cases) {
        model->setScale(c.scale);
        model->setOpacity(c.opacity);
        const int drawn = screen.drawFrame().triangles;
        if (c.turnedToTheCamera) {
            EXPECT_LE(drawn, c.triangles / 2) << c.scale << " at " << int(c.opacity);
            EXPECT_GT(drawn, c.triangles / 3) << c.scale << " at " << int(c.opacity);
        } else {
            EXPECT_EQ(drawn, c.triangles) << c.scale << " at " << int(c.opacity);
        }
    }
}

TEST_F(MediaRecipes, AFadingFigureShowsOnlyItsNearestFacesAtEverySize)
{
    // The ball behind is drawn first, and shows only where the ball in front is left out.
    build("whole.c3b", "{joints: {body: {parts: [{ball: 2, at: [0, 0, -1], colour: '#ff0000'}, "
                       "{ball: 2, colour: '#00ff00'}]}}}");
    build("front.c3b", "{joints: {body: {parts: {ball: 2, colour: '#00ff00'}}}}");
    Screen screen({400, 400});
    // The balls are 2 units across, so they stand 40 and 320 pixels tall, which covers both ways
    // of drawing a fading figure.
    for (const float scale : {20.0f, 160.0f}) {
        std::vector<engine::Color> seen;
        for (const char* file : {"whole.c3b", "front.c3b"}) {
            auto* model = screen.add(new engine::Model(file), {200, 200});
            model->setScale(scale);
            model->setOpacity(128);
            // Both balls cover the middle of the screen. If the red one showed through, this pixel
            // would differ from that of the green ball alone.
            seen.push_back(screen.shot().at(200, 200));
            model->removeFromParent();
        }
        EXPECT_THAT(seen[0], LooksLike(seen[1])) << scale;
    }
}

TEST(Shapes, FaceOutwardAlsoWhenMirrored)
{
    const Surface shapes[] = {makeBall({1, 2, 3}, 0.6f, {0.7f, 0.8f}),
                              makeRod({{0, 0, 0}, {1, 2, 0}, {1, 2, 3}}, 0.5f, 0.3f), makeCone(1, 0.2f, 2),
                              makeRing(2, 0.5f), makeFin({{0, 0}, {0, 2}, {3, 0}}, 0.4f)};
    for (const Surface& shape : shapes) {
        Surface both = shape;
        // Scaling by a negative factor on one axis reverses the order of a triangle's corners, so
        // add() has to turn them back. The uneven scale also tests the normals.
        both.add(shape, glm::scale(glm::mat4(1), {-1, 2, 1}));
        for (size_t i = 0; i < both.indices.size(); i += 3) {
            const auto &a = both.vertices.at(both.indices[i]), &b = both.vertices.at(both.indices[i + 1]),
                       &c = both.vertices.at(both.indices[i + 2]);
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // The cross product points to the side from which the corners run anticlockwise, and
            // has to agree with the normals. The small tolerance lets triangles without area pass.
            ASSERT_GE(glm::dot(face, a.normal + b.normal + c.normal), -1e-5f) << "shape " << &shape - shapes;
        }
    }
}

TEST(Shapes, SpendTheirTrianglesWhereTheyShow)
{
    const auto triangles = [](const Surface& surface) { return surface.indices.size() / 3; };
    EXPECT_LT(triangles(makeBall({1, 1, 1}, 0, {1, 1})), triangles(makeBall({5, 5, 5}, 0, {1, 1})));
    EXPECT_LT(triangles(makeBall({5, 5, 5}, 0, {1, 1})), triangles(makeBall({5, 5, 5}, 0, {1, 1}, 2)));
    // Below half the detail, a dot a few pixels across has four sides: a ball of eight triangles.
    EXPECT_EQ(triangles(makeBall({0.3f, 0.3f, 0.3f}, 0, {1, 1}, 0.3f)), 8u);
    EXPECT_GT(triangles(makeBall({0.3f, 0.3f, 0.3f}, 0, {1, 1}, 0.6f)), 8u);

    // A bent rod is one tube, with no caps inside it, and as thick at its bend as elsewhere.
    const std::vector<glm::vec3> path{{0, 0, 0}, {0, 2, 0}, {2, 2, 0}};
    // Two separate rods with all their caps are the measure: the bent one has to save at least a
    // quarter of their triangles.
    Surface apart = makeRod({path[0], path[1]}, 0.5f, 0.5f);
    apart.add(makeRod({path[1], path[2]}, 0.5f, 0.5f), glm::mat4(1));
    const Surface bent = makeRod(path, 0.5f, 0.5f);
    EXPECT_LT(triangles(bent), triangles(apart) * 3 / 4);
    const auto fromPath = [&](glm::vec3 p) {
        const auto fromSegment = [&](glm::vec3 a, glm::vec3 b) {
            // The clamp keeps the nearest point between the segment's ends. For (0, 3, 0) and the
            // first segment the fraction is 6 / 4 = 1.5, cut to 1, so the distance is 1, measured
            // from (0, 2, 0).
            return glm::distance(p,
                                 a + (b - a) * std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f));
        };
        return std::min(fromSegment(path[0], path[1]), fromSegment(path[1], path[2]));
    };
    // The radius is 0.5. A cap inside the tube or a pinched bend would put vertices nearer to the
    // path than that.
    for (const Surface::Vertex& vertex : bent.vertices)
        ASSERT_GT(fromPath(vertex.position), 0.49f);
}

TEST_F(MediaRecipes, ABadRecipeNamesItsLine)
{
    // The last joint recipe with `for` names no budget of its own, so its 30 balls run into the
    // general one of 3000.
    const struct {
        const char *name, *recipe, *message;
    } cases[] = {
        {"a.mp3", "{layers: {notes: H4, by: bell}}", "'H4' is not a note"},
        {"a.mp3", "{layers: {notes: C4 D4 | E4, by: bell}}", "bar 2 has 1 steps"},
        {"a.mp3", "{layers: {notes: C4, by: kazoo}}", "no instrument 'kazoo'"},
        {"a.mp3", "{layers: {drums: z}}", "no drum 'z'"},
        {"a.mp3", "{layers: {sweep: [0, 100], seconds: 1}}", "two frequencies"},
        {"a.mp3", "{layers: {drums: k, at: -1}}", "out of range"},
        {"a.mp3", "{layers: {drums: .}}", "silent"},
        {"a.plist", "{picture: a.png, count: 1, life: [1, 2, 3], size: 1}", "too many numbers"},
        {"a.plist", "{picture: a.png, count: 1, size: 1}", "'life' is missing"},
        {"a.c3b", "{joints: {arm: {parent: body}}}", "no joint 'body'"},
        {"a.c3b", "{joints: {arm: {parts: {rod: [0, 0], radius: 1}}}}", "different points"},
        {"a.c3b", "{joints: {arm: {parts: {ball: [1, 0, 1]}}}}", "above 0"},
        {"a.c3b", "{triangles: 100, joints: {arm: {parts: {ball: 3}}}}", "over its budget of 100; joint 'arm' has"},
        {"a.c3b", "{joints: {arm: {parts: {for: {n: 1..30}, ball: 5, at: [n, 0, 0]}}}}", "over its budget of 3000"},
        {"a.c3b", "{standIn: {detail: 1, below: 50}, joints: {arm: {parts: {ball: 3}}}}", "less detail than"},
        {"a.c3b", "{standIn: {detail: 0.5}, joints: {arm: {parts: {ball: 3}}}}", "'below' is missing"},
    };
    // The message has to give both the place and the cause. The making is wrapped in a lambda
    // because ThrowsMessage calls it itself.
    for (const auto& c : cases)
        EXPECT_THAT([&] { build(c.name, c.recipe); },
                    testing::ThrowsMessage<RecipeError>(AllOf(HasSubstr("recipes.yaml:2"), HasSubstr(c.message))));
}

} // namespace

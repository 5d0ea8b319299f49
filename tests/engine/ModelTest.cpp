/*
 * Loads small glTF models built in memory and checks their poses, textures, refusals and pixels. A
 * JSON document and a binary buffer are joined by glb into one file, which the fixture writes as
 * an asset next to two pictures. The offsets in the document must match the buffer's layout, so
 * the two change together. Tests of bad input edit the document's text or the finished bytes and
 * pass them to loads, while the drawing tests place models on a Screen of their own and sample
 * pixels at points worked out from the triangle's corners.
 */
#include "engine/Model.h"
#include "Pictures.h"
#include "engine/Actions.h"
#include "support/MediaTest.h"
#include "support/Screen.h"

#include <random>

using namespace engine;

namespace {

/// A body that rises by 4 and makes a quarter turn in two seconds, and a door one unit to its right.
constexpr std::string_view kDocument = R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"mesh": 0, "children": [1]}, {"mesh": 1, "translation": [1, 0, 0]}],
    "meshes": [{"name": "body", "primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]},
               {"name": "door", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 0}}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0}], "images": [{"uri": "red.png"}],
    "animations": [{"samplers": [{"input": 2, "output": 3}, {"input": 2, "output": 4}],
                    "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                                 {"sampler": 1, "target": {"node": 0, "path": "rotation"}}]}],
    "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 100, "componentType": 5121, "count": 3, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "count": 2, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 68, "componentType": 5126, "count": 2, "type": "VEC4"}],
    "bufferViews": [{"buffer": 0, "byteLength": 104}], "buffers": [{"byteLength": 104}]})";

// The accessors read this by byte offset: corners at 0, times at 36, places at 44, turns at 68,
// indices at 100, 104 bytes in all. Floats come first and the bytes fill a whole word, so there is
// no padding to shift them.
constexpr struct {
    float corners[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    float times[2] = {0, 2};
    float places[6] = {0, 0, 0, 0, 4, 0};
    // Quaternions in the order x, y, z, w: no turn, then 90 degrees about y, whose half angle has
    // sine and cosine 0.7071068.
    float turns[8] = {0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f};
    // Three are used. The fourth, 3, names a vertex that does not exist, so reading one byte too
    // far along gives an index that must be refused.
    uint8_t indices[4] = {0, 1, 2, 3};
} kBuffer;

// Copies the object's memory as it stands. For a string literal that includes the closing zero,
// which makes "BIN" the four-byte chunk type that the format asks for.
std::string bytesOf(const auto& value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string glb(std::string document = std::string(kDocument))
{
    // Chunks must be a multiple of 4 bytes long, and JSON is padded with spaces: 1001 characters
    // become 1004.
    document.resize((document.size() + 3) / 4 * 4, ' ');
    const std::string chunks = bytesOf(uint32_t(document.size())) + "JSON" + document +
                               bytesOf(uint32_t(sizeof kBuffer)) + bytesOf("BIN") + bytesOf(kBuffer);
    // The total length includes the header itself: 4 bytes each for the magic, the version and
    // this length.
    return "glTF" + bytesOf(uint32_t(2)) + bytesOf(uint32_t(chunks.size() + 12)) + chunks;
}

class Models : public MediaTest {
protected:
    Models()
    {
        writePicture("red.png");
        writePicture("green.png");
        assets.write("car.c3b", glb());
    }

    /// Whether it loads. Afterwards nothing of it is left in the cache.
    bool loads(const std::string& bytes)
    {
        assets.write("odd.c3b", bytes);
        Model* model = new Model("odd.c3b");
        // Halfway between the two keys, so that the animation data is read as well. It is called
        // on a model that failed to load too, which must bear it.
        model->setClipTime(1);
        const bool loaded = !model->isEmpty();
        // Lets go of the model. The next call writes other bytes under the same name and must not
        // be handed this result.
        frame();
        if (!loaded)
            expectFaultAbout("odd.c3b");
        return loaded;
    }
};

// Takes a position that may be absent, and an absent one does not match. The distance may be up to
// 0.01.
MATCHER_P3(IsAt, x, y, z, "")
{
    return arg && std::hypot(arg->x - x, arg->y - y, arg->z - z) < 0.01;
}

TEST_F(Models, AClipMovesOneModelAndHoldsItsLastPose)
{
    Model* moving = scene->addChild(new Model("car.c3b"));
    Model* still = scene->addChild(new Model("car.c3b"));
    EXPECT_EQ(moving->clipDuration(), 2);

    moving->setClipTime(1);
    // Halfway, the body is up by 2 and turned by 45 degrees, which takes the door from (1, 0, 0)
    // to (0.707, 0, -0.707) before the rise is added.
    EXPECT_THAT(moving->meshPosition("door"), IsAt(0.707, 2, -0.707));
    moving->run(moving->clip());
    // Longer than the clip's 2 seconds: the action has to end and be removed, and the model keeps
    // the last pose.
    wait(3);
    EXPECT_EQ(moving->actionCount(), 0u);
    EXPECT_THAT(moving->meshPosition("door"), IsAt(0, 4, -1));
    EXPECT_THAT(still->meshPosition("door"), IsAt(1, 0, 0));
}

TEST_F(Models, TexturesAreSwappedForOneModel)
{
    Model* car = new Model("car.c3b");
    Model* other = new Model("car.c3b");
    EXPECT_TRUE(car->setMeshTexture("door", "green.png"));
    EXPECT_FALSE(car->setMeshTexture("sail", "green.png"));
    // Textures are compared by identity, so loading a name again has to give the same texture.
    EXPECT_EQ(car->meshTexture("door"), textures::load("green.png"));
    EXPECT_EQ(car->meshTexture("body"), textures::load("red.png"));

    car->setTexture("green.png");
    EXPECT_EQ(car->meshTexture("body"), textures::load("green.png"));
    EXPECT_EQ(other->meshTexture("body"), textures::load("red.png"));
    // The door has no material in the document, so without a swap it has no texture.
    EXPECT_EQ(other->meshTexture("door"), nullptr);
}

TEST_F(Models, AMissingFileGivesAHarmlessModel)
{
    Model* model = scene->addChild(new Model("absent.c3b"));
    expectFaultAbout("absent.c3b");
    EXPECT_FALSE(model->setMeshTexture("door", "green.png"));
    // Repeating the clip of an empty model without end must still let each frame finish.
    model->run(forever(model->clip()));
    wait(0.2f);

    // The earlier failure must not be remembered once the file exists, even with the first model
    // still in the scene.
    assets.write("absent.c3b", glb());
    EXPECT_FALSE((new Model("absent.c3b"))->isEmpty());
}

TEST_F(Models, EveryIndexAndRangeIsChecked)
{
    // Each pair is a text and what replaces its first occurrence. Two rows test overflow: offset
    // 18446744073709551612 is 2^64 - 4, so adding 36 bytes wraps to 32, and 1537228672809129302
    // corners of 12 bytes wrap to 8; both would seem to fit in 104. Times read from offset 40 are
    // 2, 0 and run backwards. Indices from 101 are 1, 2, 3, one past the last vertex. Turns from
    // 76 end at 108.
    const std::pair<std::string, std::string> changes[] = {
        {R"("nodes": [0])", R"("nodes": [2])"},
        {R"("children": [1])", R"("children": [-1])"},
        {R"("children": [1])", R"("children": [0])"},
        {R"("mesh": 1)", R"("mesh": 2)"},
        {R"([1, 0, 0])", R"([1, 0, 0, 0, 0])"},
        {R"({"POSITION": 0})", R"({"POSITION": 5})"},
        {R"({"POSITION": 0})", R"({"POSITION": 2})"},
        {R"({"POSITION": 0})", R"({"NORMAL": 0})"},
        {R"("NORMAL": 0)", R"("NORMAL": 3)"},
        {R"("material": 0)", R"("material": 1)"},
        {R"("index": 0)", R"("index": 1)"},
        {R"("source": 0)", R"("source": 1)"},
        {R"("sampler": 1)", R"("sampler": 2)"},
        {R"("node": 0)", R"("node": 2)"},
        {R"("output": 3)", R"("output": 0)"},
        {R"("output": 4)", R"("output": 3)"},
        {R"("byteOffset": 36)", R"("byteOffset": 40)"},
        {R"("byteOffset": 100)", R"("byteOffset": 101)"},
        {R"("byteOffset": 68)", R"("byteOffset": 76)"},
        {R"("byteOffset": 0)", R"("byteOffset": 18446744073709551612)"},
        {R"("count": 3)", R"("count": 1537228672809129302)"},
        {R"("count": 3, "type": "SCALAR")", R"("count": 2, "type": "SCALAR")"},
        {R"("bufferView": 0)", R"("bufferView": 1)"},
        {R"("buffer": 0,)", R"("buffer": 1,)"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 4,)"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteStride": 252,)"},
        {R"([{"byteLength": 104}])", R"([{"byteLength": 104, "uri": "/dev/zero"}])"},
        {R"("name": "body",)", R"("name": "body", "extras": {"standIn": 2},)"},
        {R"("name": "body",)", R"("name": "body", "extras": {"standIn": 0},)"},
        {R"("name": "body",)", R"("name": "body", "extras": {"standIn": "door"},)"},
        {R"([{"nodes": [0]}])", R"([{"nodes": [0], "extras": {"standInBelow": "far"}}])"},
    };
    // The unchanged document must load, or the refusals below would prove nothing.
    ASSERT_TRUE(loads(glb()));
    std::string standIn(kDocument);
    standIn.replace(standIn.find(R"("name": "body",)"), 15, R"("name": "body", "extras": {"standIn": 1},)");
    ASSERT_TRUE(loads(glb(standIn)));
    for (const auto& [from, to] : changes) {
        std::string document(kDocument);
        // If a text is no longer in the document, find gives npos and replace throws, so an
        // outdated row cannot pass unnoticed.
        document.replace(document.find(from), from.size(), to);
        EXPECT_FALSE(loads(glb(document))) << to;
    }
}

TEST_F(Models, DamageNeverCrashes)
{
    const std::string whole = glb();
    // A file cut anywhere is shorter than the length in its header, and must be refused.
    for (size_t size = 0; size < whole.size(); size += 13)
        EXPECT_FALSE(loads(whole.substr(0, size))) << size;

    // Left at its default seed, it gives the same damage on each run, so a failure can be
    // repeated.
    std::minstd_rand random;
    for (int i = 0; i < 500; ++i) {
        std::string damaged = whole;
        // Odd rounds write any byte. Even rounds write a digit, which more often leaves the JSON
        // readable and changes a number in it.
        damaged[random() % damaged.size()] = i % 2 ? char(random()) : char('0' + random() % 10);
        // The result is ignored, because some damage, such as another letter in a name, leaves a
        // valid model.
        loads(damaged);
        faults.clear();
    }
}

TEST_F(Models, AreDrawnInTheirPoseTintAndOpacity)
{
    Screen screen({200, 100});
    Model* car = screen.add(new Model("car.c3b"), {10, 10});
    car->setScale(50);
    car->setColor({255, 0, 0});
    // At scale 50 from (10, 10) the door has its corners at (60, 10), (110, 10) and (60, 60), so
    // this point lies inside it.
    const Color door = screen.shot().at(70, 20);
    EXPECT_GT(door.r, 128);
    EXPECT_EQ(door.g, 0);

    car->setOpacity(128);
    EXPECT_NEAR(screen.shot().at(70, 20).r, door.r / 2, 3);
    // The model rises by 2 units, 100 pixels, and so leaves a screen 100 high.
    car->setClipTime(1);
    EXPECT_THAT(screen.shot().at(70, 20), LooksLike(kBlack));
}

TEST_F(Models, ModelsDrawnAlikeShareACallAndKeepTheirOwnTintOpacityAndSides)
{
    // The cars' textured bodies draw in one call and their plain doors in another; one car is seen in a mirror.
    Screen screen({400, 100});
    constexpr Color kTints[] = {kRed, kGreen, kBlue, {255, 255, 0}};
    std::vector<Model*> cars;
    for (size_t i = 0; i < std::size(kTints); ++i) {
        Model* car = cars.emplace_back(screen.add(new Model("car.c3b"), {10 + 90 * int(i), 10}));
        car->setScale(40);
        car->setColor(kTints[i]);
    }
    // Mirrored, the car extends to the left of its position. Moved to 190, it has its body from
    // 190 to 150 and its door from 150 to 110, clear of the cars beside it.
    cars[1]->setScaleX(-40);
    cars[1]->setX(190);
    // A point on each door: 10 pixels in from its inner edge, or 20 for the mirrored car.
    const auto doorOf = [](int car) { return car == 1 ? 130 : 60 + 90 * car; };
    EXPECT_EQ(screen.drawFrame().drawCalls, 2);
    const Screenshot shot = screen.shot();
    for (int car = 0; car < int(cars.size()); ++car) {
        const Color seen = shot.at(doorOf(car), 15);
        EXPECT_EQ(seen.r > 128, kTints[car].r > 0) << car;
        EXPECT_EQ(seen.g > 128, kTints[car].g > 0) << car;
        EXPECT_EQ(seen.b > 128, kTints[car].b > 0) << car;
    }

    // Fading, they still share their calls: drawn nearest first, they need no pass of their own for their depth.
    for (Model* car : cars)
        car->setOpacity(128);
    const FrameStats fading = screen.drawFrame();
    EXPECT_EQ(fading.drawCalls, 2);
    // One body and one door triangle for each of the four cars, each drawn once; a separate depth
    // pass would add to this.
    EXPECT_EQ(fading.triangles, 4 * 2);
    EXPECT_NEAR(screen.shot().at(doorOf(0), 15).r, shot.at(doorOf(0), 15).r / 2, 3);
}

TEST_F(Models, AOneSidedFigureHidesTheFacesTurnedAwayAlsoInAMirror)
{
    // The car's material says nothing of its sides, which in glTF makes them one-sided.
    std::string twoSided(kDocument);
    // 15 is the length of the text replaced, up to the brace that opens the material.
    twoSided.replace(twoSided.find("\"materials\": [{"), 15, "\"materials\": [{\"doubleSided\": true, ");
    assets.write("flag.c3b", glb(twoSided));

    Screen screen({200, 100});
    const struct {
        const char* file;
        float turn, scaleX;
        bool shows;
    } cases[] = {{"car.c3b", 0, 50, true},
                 {"car.c3b", 180, 50, false},
                 {"car.c3b", 0, -50, true},
                 {"flag.c3b", 180, 50, true},
                 {"flag.c3b", 0, -50, true}};
    for (const auto& c : cases) {
        Model* model = screen.add(new Model(c.file), {100, 10});
        model->setRotation3D({0, c.turn, 0});
        model->setScale3D({c.scaleX, 50, 50});
        // A half turn and a mirror each swap the side on which the body lies, and both together
        // cancel out. The point is 10 pixels out, while the door starts at 50, so only the body
        // can colour it.
        const int x = c.scaleX * std::cos(toRadians(c.turn)) > 0 ? 110 : 90;
        // A mirror reverses the order of a triangle's corners, which would make a front look like
        // a back unless the drawing allows for it.
        EXPECT_EQ(screen.shot().at(x, 20) != kBlack, c.shows) << c.file << " turned " << c.turn << " by " << c.scaleX;
        // The next case uses the same place and must not see this model.
        model->removeFromParent();
    }
}

TEST_F(Models, DrawnAlikeTheyHandOnNoFaceTurnedAwayThatCouldNotShow)
{
    // The cars' one-sided bodies draw in one call, their two-sided doors in another. Two cars are turned away, one
    // of them in a mirror, and one more faces the camera in a mirror.
    Screen screen({800, 100});
    const struct {
        float turn, scaleX;
        bool bodyShows;
    } cases[] = {{0, 40, true}, {180, 40, false}, {0, -40, true}, {180, -40, false}};
    // Each car reaches 80 pixels to one side, so 200 keeps them from overlapping.
    constexpr int kApart = 200;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Model* car = screen.add(new Model("car.c3b"), {100 + kApart * int(i), 10});
        car->setRotation3D({0, cases[i].turn, 0});
        car->setScale3D({cases[i].scaleX, 40, 40});
    }
    const FrameStats frame = screen.drawFrame();
    EXPECT_EQ(frame.drawCalls, 2);
    // The two bodies turned away are left out before drawing, leaving 2, while all 4 doors are
    // drawn.
    EXPECT_EQ(frame.triangles, 2 + 4);

    const Screenshot shot = screen.shot();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const int outwards = c.scaleX * std::cos(toRadians(c.turn)) > 0 ? 1 : -1;
        const int middle = 100 + kApart * int(i);
        // 8 pixels out lies on the body, which ends at 40; 60 lies on the door, which covers 40 to
        // 80 and shows from both sides.
        EXPECT_EQ(shot.at(middle + 8 * outwards, 16) != kBlack, c.bodyShows) << i;
        EXPECT_NE(shot.at(middle + 60 * outwards, 16), kBlack) << i;
    }
}

} // namespace

#include "engine/Camera.h"
#include "Pictures.h"
#include "engine/Shapes.h"
#include "render/Renderer.h"
#include "support/Screen.h"

using namespace engine;

namespace {

/// A square mesh about its origin, facing +Z.
class Plate : public Node {
public:
    Plate(Color color, float side, CameraMask mask = kDefaultCamera) : look{.color = color, .lit = false}
    {
        const float h = side / 2;
        mMesh =
            std::make_shared<Mesh>(Mesh{{{{-h, -h, 0}}, {{h, -h, 0}}, {{h, h, 0}}, {{-h, h, 0}}}, {0, 1, 2, 0, 2, 3}});
        setCameraMask(mask);
    }

    MeshLook look;

protected:
    void draw(Renderer& renderer, const Transform& transform) override
    {
        look.cameras = cameraMask();
        renderer.drawMesh(mMesh, look, transform);
    }

private:
    std::shared_ptr<Mesh> mMesh;
};

class Cameras : public testing::Test {
protected:
    template <typename T>
    T* add(T* node, Vec3 position)
    {
        screen.add(node)->setPosition3D(position);
        return node;
    }

    Camera* addCamera(Vec3 eye, Vec3 target = {})
    {
        Camera* camera = add(new Camera({.fieldOfView = 90}), eye);
        camera->lookAt(target);
        return camera;
    }

    Billboard* addBillboard(Node* content, Vec3 position)
    {
        Billboard* billboard = add(new Billboard, position);
        billboard->addChild(content);
        return billboard;
    }

    /// An opaque layer with that box on the screen, which says so.
    ColorLayer* addCover(Rect box, Node* parent = nullptr)
    {
        auto* cover = new ColorLayer(kBlue, box.size());
        cover->setOpaqueBox(Rect({}, box.size()));
        (parent ? parent : stage().runningScene())->addChild(cover)->setPosition(box.origin());
        return cover;
    }

    /// How many meshes one frame would submit.
    size_t meshesDrawn()
    {
        Renderer renderer;
        renderer.beginFrame({200, 200}, {200, 200}, stage().projection(), true);
        stage().runningScene()->visit(renderer, Transform(1));
        renderer.dropUnseenMeshes();
        return renderer.list().meshes.size();
    }

    Screen screen{{200, 200}};
};

TEST_F(Cameras, BillboardsComeFarToNearThenModelsThenFlatNodes)
{
    stage().setProjection(Projection::Flat);
    add(square(kWhite, 20), {100, 100, -1000});
    add(new Plate(kRed, 40), {100, 100, -400});
    add(new Plate(kGreen, 80), {100, 100, -500});
    addBillboard(square(kBlue, 120), {100, 100, 1000});
    addBillboard(square({255, 255, 0}, 160), {100, 100, -998});

    const Screenshot shot = screen.shot();
    const Color outward[] = {kWhite, kRed, kGreen, kBlue, {255, 255, 0}};
    const int xs[] = {105, 115, 135, 155, 179};
    for (size_t i = 0; i < std::size(xs); ++i)
        EXPECT_EQ(shot.at(xs[i], 100), outward[i]) << xs[i];
    EXPECT_EQ(shot.at(180, 100), kBlack);
}

TEST_F(Cameras, DepthShrinksNodesUnderThePerspectiveProjection)
{
    const float eyeDistance = 100 / std::tan(toRadians(30));
    // Off the screen at depth 0, and so not to be skipped for that.
    add(square(kRed, 40), {260, 100, -eyeDistance});

    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(171, 100), kRed);
    EXPECT_EQ(shot.at(168, 100), kBlack);
}

TEST_F(Cameras, AMaskedNodeNeedsItsCamera)
{
    add(new Plate(kRed, 10, kStageCamera), {0, 0, 0});
    EXPECT_EQ(screen.shot().at(100, 100), kBlack);

    Camera* camera = addCamera({0, 0, 10});
    EXPECT_EQ(screen.shot().at(148, 100), kRed);
    EXPECT_EQ(screen.shot().at(152, 100), kBlack);

    camera->setPosition3D({-4, 6, -9});
    camera->lookAt({});
    EXPECT_EQ(screen.shot().at(100, 100), kRed) << "from behind";

    camera->setVisible(false);
    EXPECT_EQ(screen.shot().at(100, 100), kBlack);
}

TEST_F(Cameras, AChildAddedAfterTheMaskIsABackdropUnderTheDefaultCamera)
{
    addCamera({0, 0, 40}, {0, 3, 0});
    Node* model = add(new Plate(kRed, 30, kStageCamera), {0, 0, 0});
    model->addChild(square(kWhite, 10))->setPosition({100, 100});
    Billboard* billboard = add(new Billboard, {0, 0, -100});
    billboard->setCameraMask(kStageCamera);
    Sprite* backdrop = billboard->addChild(square(kBlue, 200));
    backdrop->setPosition({100, 100});
    backdrop->setScale(1.6f);

    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(100, 100), kWhite);
    EXPECT_EQ(shot.at(120, 100), kRed);
    EXPECT_EQ(shot.at(0, 0), kBlue);
    EXPECT_EQ(shot.at(199, 199), kBlue);
}

TEST_F(Cameras, ABillboardFacesWhicheverWayTheCameraLooks)
{
    addCamera({60, 80, 0});
    Billboard* billboard = addBillboard(new Sprite(Frame::of(quarters(40))), {0, 0, 0});
    billboard->setScale(2);
    billboard->setRotationY(70);
    billboard->setCameraMask(kStageCamera);

    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(62, 138), kRed);
    EXPECT_EQ(shot.at(138, 62), kWhite);
    EXPECT_EQ(shot.at(142, 62), kBlack);
}

TEST_F(Cameras, AFadingModelHidesItsOwnBackAndAGlowHidesNothing)
{
    stage().setProjection(Projection::Flat);
    add(new Plate(kGreen, 40), {50, 100, 0})->look.opacity = 128;
    add(new Plate(kRed, 40), {50, 100, 5})->look.opacity = 128;
    add(new Plate(kRed, 40), {150, 100, 5})->look.blend = kAdditiveBlend;
    add(new Plate(kBlue, 40), {150, 100, 0});

    const Screenshot shot = screen.shot();
    EXPECT_THAT(shot.at(50, 100), LooksLike(Color{128, 0, 0}));
    EXPECT_THAT(shot.at(150, 100), LooksLike(Color{255, 0, 255}));
}

TEST_F(Cameras, LightFallsFromAboveAlsoOnAModelPressedFlat)
{
    stage().setProjection(Projection::Flat);
    Node* holder = add(new Node, {100, 100, 0});
    for (const int side : {-1, 1}) {
        Plate* plate = holder->addChild(new Plate({200, 200, 200}, 40));
        plate->look.lit = true;
        plate->setRotation3D({side * 45, 0, 0});
        plate->setX(float(side) * 50);
    }
    const Screenshot round = screen.shot();
    EXPECT_GT(round.at(50, 100).r, round.at(150, 100).r + 50);

    holder->setScale3D({1, 1, 0.01f});
    EXPECT_THAT(screen.shot().at(150, 100), LooksLike(round.at(150, 100)));
}

TEST_F(Cameras, AModelPressedFlatKeepsItsDetailsInFront)
{
    stage().setProjection(Projection::Flat);
    Node* holder = add(new Node, {100, 100, 0});
    holder->setScale3D({30, 30, 0.01f});
    holder->addChild(new Plate(kRed, 1))->setDepth(0.001f);
    holder->addChild(new Plate(kBlue, 2));
    EXPECT_EQ(screen.shot().at(100, 100), kRed);
}

TEST_F(Cameras, AModelThatOpaqueLayersHideIsNotDrawn)
{
    // The plate covers 80 to 120 both ways.
    const struct {
        const char* layers;
        std::vector<Rect> covers;
        bool drawn;
        void (*change)(ColorLayer&) = nullptr;
    } cases[] = {
        {"none", {}, true},
        {"one over it", {{70, 70, 60, 60}}, false},
        {"one that leaves a strip", {{70, 70, 45, 60}}, true},
        {"two that meet", {{0, 0, 100, 200}, {100, 70, 30, 60}}, false},
        {"two with a gap", {{0, 0, 100, 200}, {101, 70, 30, 60}}, true},
        {"four round a hole", {{0, 0, 90, 200}, {110, 0, 90, 200}, {0, 0, 200, 90}, {0, 110, 200, 90}}, true},
        {"a fading one", {{70, 70, 60, 60}}, true, [](ColorLayer& layer) { layer.setOpacity(254); }},
        {"a tilted one", {{70, 70, 60, 60}}, true, [](ColorLayer& layer) { layer.setRotation(1); }},
        {"a hidden one", {{70, 70, 60, 60}}, true, [](ColorLayer& layer) { layer.setVisible(false); }},
        {"one that a stage camera draws",
         {{70, 70, 60, 60}},
         true,
         [](ColorLayer& layer) { layer.setCameraMask(kStageCamera); }},
    };
    stage().setProjection(Projection::Flat);
    for (const auto& c : cases) {
        stage().runningScene()->removeAllChildren();
        add(new Plate(kRed, 40), {100, 100, 0});
        for (const Rect& box : c.covers) {
            ColorLayer* layer = addCover(box);
            if (c.change)
                c.change(*layer);
        }
        EXPECT_EQ(meshesDrawn(), c.drawn ? 1u : 0u) << c.layers;
    }
}

TEST_F(Cameras, ALargeOpaquePictureHidesAModelWithoutBeingTold)
{
    stage().setProjection(Projection::Flat);
    add(new Plate(kRed, 40), {100, 100, 0});
    constexpr int kSide = 150;
    Sprite* picture = add(square(kBlue, kSide), {100, 100, 0});
    EXPECT_EQ(meshesDrawn(), 0u);

    picture->setTexture(paintTexture(kSide, kSide, [](int x, int y) { return x + y == 0 ? kClear : kBlue; }));
    EXPECT_EQ(meshesDrawn(), 1u) << "one clear pixel";
}

TEST_F(Cameras, ALayerCutByAStencilHidesNothing)
{
    stage().setProjection(Projection::Flat);
    add(new Plate(kRed, 40), {100, 100, 0});
    ClipNode* clip = add(new ClipNode(square(kWhite, 10), 0.5f), {100, 100, 0});
    addCover({-100, -100, 200, 200}, clip);
    EXPECT_EQ(meshesDrawn(), 1u);
}

TEST_F(Cameras, AModelOutOfEveryCamerasSightIsNotDrawn)
{
    addCamera({0, 0, 40});
    Plate* plate = add(new Plate(kRed, 10, kStageCamera), {0, 0, 0});
    EXPECT_EQ(meshesDrawn(), 1u);

    const Vec3 unseen[] = {{0, 0, 60}, {500, 0, 0}, {0, -100, 20}};
    for (const Vec3 place : unseen) {
        plate->setPosition3D(place);
        EXPECT_EQ(meshesDrawn(), 0u) << place;
    }

    // Reaching past the eye, it may show anywhere.
    plate->setPosition3D({0, 0, 40});
    plate->setRotationY(60);
    plate->setScale(20);
    EXPECT_EQ(meshesDrawn(), 1u);
}

TEST_F(Cameras, ALayerHidesAModelUnderAStageCameraByWhereItLandsOnTheScreen)
{
    addCamera({0, 0, 40});
    // 10 units at a distance of 40, under 90 degrees: some 25 pixels around the middle.
    add(new Plate(kRed, 10, kStageCamera), {0, 0, 0});
    ColorLayer* layer = addCover({80, 80, 40, 40});
    EXPECT_EQ(meshesDrawn(), 0u);
    EXPECT_EQ(screen.shot().at(100, 100), kBlue);

    layer->setPosition({80, 95});
    EXPECT_EQ(meshesDrawn(), 1u);
    EXPECT_EQ(screen.shot().at(100, 90), kRed);
}

} // namespace

/*
 * Builds what the result displays draw and play: the camera, the file names for models, paintwork
 * and horns, and the pay labels. The name functions pass their arguments through the range checks
 * before indexing a table, so a bad car kind or colour gives a wrong picture and a log line, not a
 * read outside the table. Area pays come from GCDataMng at the moment a label is made.
 */
#include "GameCars/GCCarShow.h"

#include "GameCars/GCDataMng.h"
#include "GameCars/GCWinSpecial.h"
#include "GameLayerBase.h"
#include "Part/WidgetKit.h"
#include "engine/Camera.h"
#include "engine/Texture.h"
#include "velk/Format.h"
#include "velk/Log.h"
#include "velk_engine2dx/MyNode3D.h"

namespace SrcGCCarShow {
/// By car kind, as the files name them.
constexpr const char* kModelMakes[] = {"dazhong", "aodi", "baoma", "benchi"};
constexpr const char* kSoundMakes[] = {"dasauto", "audi", "bmw", "benz"};
/// By colour.
constexpr const char* kPaints[] = {"yellow", "green", "blush"};
constexpr char kHornColours[] = {'r', 'g', 'y'};

// The strip's 11 glyphs run from '/' to '9', which follow one another in ASCII, so the slash in a
// label's text picks the first glyph.
const LabelAtlasInfo lbPay{"image_num_num_main.png", '/', 11, {667, 242}};
/// What the shows use besides the special titles, the backdrops and the models' paintwork.
constexpr const char* kShowPictures[] = {"image_game_bigwin_halo.png",    "image_game_bigwin_lazer.png",
                                         "image_num_num_main.png",        "image_particle_star.png",
                                         "image_game_cars_round_on0.png", "image_game_cars_round_on1.png",
                                         "image_game_cars_round_on2.png"};
constexpr const char* kBackgrounds[] = {"image_game_cars_cars_bg1.jpg", "image_game_cars_cars_bg2.jpg"};

constexpr float kFieldOfView = 60;
constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 6000;
constexpr Vec3 posCamera{0, 0, 40};
constexpr Vec3 posLookAt{0, 3, 0};

constexpr float kGrowSeconds = 0.5f;
constexpr float kGrowPeriod = 0.3f;
} // namespace SrcGCCarShow

namespace GCCarShow {

Camera* makeCamera()
{
    using namespace SrcGCCarShow;
    // The camera has the same mask as the models, which is what makes it draw them.
    auto* camera = new Camera(GameLayerBase::screenLens(kFieldOfView, kNearPlane, kFarPlane), kCameraMask);
    camera->setPosition3D(posCamera);
    camera->lookAt(posLookAt);
    return camera;
}

// Pictures are only queued here, while the models are built before the return. The caller must
// keep the returned references, as nothing else here holds the models.
std::vector<Ref<Node>> preload()
{
    using namespace SrcGCCarShow;
    std::vector<std::string> pictures(std::begin(kShowPictures), std::end(kShowPictures));
    pictures.insert(pictures.end(), std::begin(kBackgrounds), std::end(kBackgrounds));
    for (int type = 0; type < GCWinSpecial::kTypeCount; ++type)
        pictures.push_back(GCWinSpecial::picture(type));
    std::vector<Ref<Node>> models;
    for (int carKind = 0; carKind < Rules::kKindCount; ++carKind) {
        for (int colour = 0; colour < Rules::kColorCount; ++colour)
            pictures.push_back(paintwork(carKind, colour));
        // Both models of a make are shared by its colours, so they are built once per make and
        // only the paintwork once per colour.
        for (const std::string& file : {winnerModel(carKind), showCarModel(carKind)})
            models.emplace_back(new velk::MyNode3D(file, kCameraMask));
    }
    // The callback is empty because nothing here waits for a picture.
    for (const std::string& picture : pictures)
        textures::loadAsync(FixPath(picture), [](const TexturePtr&) {});
    return models;
}

std::string winnerModel(int carKind)
{
    return velk::format("mod_%s_zhongjiang_temp.c3b", SrcGCCarShow::kModelMakes[checkedCarKind(carKind, __func__)]);
}

std::string showCarModel(int carKind)
{
    return velk::format("mod_%s_dasanyuan_temp.c3b", SrcGCCarShow::kModelMakes[checkedCarKind(carKind, __func__)]);
}

std::string paintwork(int carKind, int colour)
{
    using namespace SrcGCCarShow;
    return velk::format("tietu_%s_%s.png", kModelMakes[checkedCarKind(carKind, __func__)],
                        kPaints[checkedColour(colour, __func__)]);
}

std::string showCarSound(int carKind, int colour)
{
    using namespace SrcGCCarShow;
    return velk::format("sound_cars_round_%s_%c.mp3", kSoundMakes[checkedCarKind(carKind, __func__)],
                        kHornColours[checkedColour(colour, __func__)]);
}

// With four makes, kind 7 is logged and becomes 3, and -1 becomes 0. The result can be used as an
// index without another check.
int checkedCarKind(int carKind, const char* where)
{
    if (carKind < 0 || carKind >= Rules::kKindCount)
        velk::Log::Error(velk::kErrorTag, "%s: no car kind %d", where, carKind);
    return std::clamp(carKind, 0, Rules::kKindCount - 1);
}

int checkedColour(int colour, const char* where)
{
    if (colour < 0 || colour >= Rules::kColorCount)
        velk::Log::Error(velk::kErrorTag, "%s: no colour %d", where, colour);
    return std::clamp(colour, 0, Rules::kColorCount - 1);
}

// The position is given for the screen, but the label is a child of the display, so the display's
// own offset is taken off again. At y 144 under a display at y -5 the label's own y is 149. The
// offset is read once, so the display must have its position before this call.
StripLabel* addPayLabel(Node* display, int64_t amount, Vec2 position, float scale)
{
    using namespace SrcGCCarShow;
    // The label starts at scale 0, so it can't be seen until the action below makes it grow.
    StripLabel* label = display->addChild(scaled(LoadLabel(lbPay, velk::format("/%lld", (long long)amount)), 0));
    // The display stands below the camera's axis; the label keeps to the screen's plane.
    label->setPosition3D({position.x, position.y - display->position3D().y, -display->depth()});
    label->run(scaleTo(kGrowSeconds, scale).eased(ease::elasticInOut(kGrowPeriod)));
    return label;
}

StripLabel* addAreaPayLabel(Node* display, int carKind, int colour, Vec2 position, float scale)
{
    // Both indices are brought into range before they are joined into an area, which then indexes
    // the pay table.
    const int area = Rules::areaOf(checkedCarKind(carKind, __func__), checkedColour(colour, __func__));
    return addPayLabel(display, GCDataMng::Get()->payTable[size_t(area)], position, scale);
}

} // namespace GCCarShow

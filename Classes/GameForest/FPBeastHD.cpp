/*
 * Shows the winning beast in the middle, alone or with silent copies of its own class as children.
 * A voiced one calls out and fades in by itself; a copy gets its place, scale and fade from
 * setAs3Lit or setAs4Lit right after it is built. The copies hang on this node and not on its
 * model, so the model can fade while they stay, and endShow takes them all away with the node.
 */
#include "GameForest/FPBeastHD.h"

#include "Audio.h"
#include "Rules/Wheel.h"
#include "velk/Exception.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFPBeastHD {
/// By beast: rabbit, monkey, panda, lion.
constexpr const char* kModels[Rules::kKindCount] = {"tuzi_hd_vandrelosa_temp.c3b", "houzi_hd_vandrelosa_temp.c3b",
                                                    "xiongmao_hd_vandrelosa_temp.c3b", "shizi_hd_vandrelosa_temp.c3b"};
constexpr const char* kVoices[Rules::kKindCount] = {"sound_forest_tuzi_noboby.mp3", "sound_forest_houzi_dangerous.mp3",
                                                    "sound_forest_xiongmao_xiaopingguo.mp3",
                                                    "sound_forest_shizi_oba.mp3"};
constexpr float kArriveSeconds = 0.3f;
constexpr float kCopyArriveSeconds = 1;
constexpr float kLeaveSeconds = 0.3f;
constexpr float kGoneSeconds = 1;

/// The three colours stand round the middle, a third of a turn apart, each facing the camera.
constexpr int kThreeCopies = Rules::kColorCount;
constexpr float kThreeTurn = 120;
constexpr Vec3 posThree{0, 2, 4};
constexpr float kThreeScale = 0.8f;
/// The four beasts circle the middle, a quarter turn apart.
constexpr float kFourTurn = 90;
constexpr float kFourStartTurn = 45;
constexpr Vec3 posFour{0, 3, 5};
constexpr float kFourScale = 0.5f;
constexpr float kFourDegreesPerSecond = 90;
} // namespace SrcFPBeastHD

using namespace SrcFPBeastHD;

const char* FPBeastHD::modelOf(int beast)
{
    // The cast turns a negative beast into a huge number, so this one comparison rejects -1 as
    // well as 4.
    if (size_t(beast) >= std::size(kModels))
        throw velk::Exception("FPBeastHD: no beast " + std::to_string(beast));
    return kModels[beast];
}

FPBeastHD::FPBeastHD(int beast, bool silent) : MyNode3D(kStageCamera), mBeast(beast)
{
    // Comes first because its range check also guards the voice table, which is indexed below
    // without one.
    const char* model = modelOf(beast);
    if (!silent)
        Audio::getInstance()->play(kVoices[beast]);
    mModel = addChild(new velk::MyNode3D(model, kStageCamera));
    mModel->run(mModel->clip());
    setCameraMask(kStageCamera);
    if (!silent)
        fadeInModel(kArriveSeconds);
}

void FPBeastHD::fadeInModel(float seconds)
{
    mModel->setOpacity(0);
    mModel->run(fadeIn(seconds));
}

void FPBeastHD::setAs3Lit(int i)
{
    fadeInModel(kCopyArriveSeconds);
    mModel->setScale(kThreeScale);
    mModel->setPosition3D(posThree);
    // The model turns back by as much as its node turns: copy 1 stands at 120 degrees and its
    // model at -120, which leaves it facing as copy 0 does.
    mModel->setRotation3D({0, -kThreeTurn * float(i), 0});
    setRotation3D({0, kThreeTurn * float(i), 0});
}

void FPBeastHD::setAs4Lit(int i)
{
    fadeInModel(kCopyArriveSeconds);
    mModel->setPosition3D(posFour);
    mModel->setScale(kFourScale);
    // The copies start at 45, 135, 225 and 315 degrees. Each then turns its own node at the same
    // speed, which keeps them a quarter turn apart.
    setRotation3D({0, kFourTurn * float(i) + kFourStartTurn, 0});
    run(forever(rotateBy3D(1, {0, kFourDegreesPerSecond, 0})));
}

void FPBeastHD::showLit3()
{
    // Fades over the same second in which the copies fade in, so the one passes into the three.
    mModel->run(fadeOut(kCopyArriveSeconds));
    for (int i = 0; i < kThreeCopies; ++i)
        addChild(new FPBeastHD(mBeast, true))->setAs3Lit(i);
}

void FPBeastHD::showLit4()
{
    for (int beast = 0; beast < Rules::kKindCount; ++beast)
        addChild(new FPBeastHD(beast, true))->setAs4Lit(beast);
}

void FPBeastHD::endShow()
{
    mModel->run(fadeOut(kLeaveSeconds));
    scheduleOnce("OnEnd", kGoneSeconds, [this] { removeFromParent(); });
}

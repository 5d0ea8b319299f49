/*
 * Waits out a delay, then builds the score label, animates it and removes the whole node.
 */
#include "GameFish2/FishScore.h"

#include "velk/Convert.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFishScore {
const LabelAtlasInfo lbScore{"image_num_num_20.png"};

/// The coins fly first.
constexpr float kShowDelay = 1;
constexpr float kStartHeight = 74;
constexpr Vec2 kPopTo{0, 40};
constexpr Vec2 kRiseTo{0, 75};
} // namespace SrcFishScore

FishScore::FishScore(uint64_t score) : score(score)
{
    scheduleOnce("OnShowScore", SrcFishScore::kShowDelay, [this](float) { showScore(); });
}

void FishScore::showScore()
{
    using namespace SrcFishScore;

    StripLabel* label = addChild(LoadLabel(lbScore, velk::NumToString(score)));
    label->setY(kStartHeight);
    label->setScale(0);
    // The label dips from 74 to 40 while it grows, then climbs to 75. The removal comes last
    // because it takes the label along.
    label->run(sequence(spawn(scaleTo(0.2f, 1), moveTo(0.2f, kPopTo)), moveTo(0.84f, kRiseTo), delay(1), fadeOut(0.3f),
                        call([this] { removeFromParent(); })));
}

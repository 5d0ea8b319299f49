/*
 * Plays a species' sound and puts up its multiplier and figure for a limited time. Everything is
 * set up in the constructor, and a timer then takes the node off its parent.
 */
#include "GameShark/ResultShowNode.h"

#include "Audio.h"
#include "GameShark/GS3dNode.h"
#include "GameShark/SharkDataMng.h"
#include "Part/ResultTimes.h"
#include "Part/WidgetKit.h"
#include "velk_engine2dx/Kit.h"

namespace SrcResultShowNode {
/// By species.
constexpr const char* kSounds[GS3dNode::kSpeciesCount] = {
    "sound_shark_b0.mp3", "sound_shark_b1.mp3", "sound_shark_b2.mp3", "sound_shark_b3.mp3", "sound_shark_s0.mp3",
    "sound_shark_s1.mp3", "sound_shark_s2.mp3", "sound_shark_s3.mp3", "sound_shark_ss.mp3", "sound_shark_gs.mp3",
};
constexpr Vec2 posTimes{829, 172};
/// Seen by the game's camera, whose centre is the screen's.
constexpr Vec2 posFigure{277, -252};
constexpr float kFigureScale = 1.5f;
constexpr float kFigureTurn = -15.490583f;
} // namespace SrcResultShowNode

using namespace SrcResultShowNode;

ResultShowNode::ResultShowNode(int species, bool last)
{
    const SharkDataMng& game = *SharkDataMng::Get();
    if (size_t(species) < std::size(kSounds))
        Audio::getInstance()->play(kSounds[species]);
    // The multiplier comes from the table that beginBet chose for the round's pay type.
    addChild(placed(new ResultTimes(game.pays.at(size_t(species))), posTimes));
    addChild(placed(scaled(new GS3dNode(species, kStageCamera, kFigureTurn), kFigureScale), posFigure));
    // The last stop lasts for the rest of the phase, so the result's deadline must be set before
    // this node is made.
    const float seconds = last ? float(game.getRestTime()) : kBeforeSecondRun;
    scheduleOnce("END", seconds, [this] { removeFromParent(); });
}

/*
 * Draws one lamp and switches its sprite between the unlit and the lit picture. A passing light
 * calls act, which puts the lamp out by a timer, and a stop calls win, which blinks it by an
 * action on the sprite. Both end in setLit, so win and reset first drop what could still change
 * the look.
 */
#include "GameShark/GSMarryNode.h"

#include "Part/WidgetKit.h"
#include "Rules/SharkPlaying.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGSMarryNode {
/// By picture: the species, and a second look for the golden sharks at the middle of the top and bottom rows.
const SpriteInfo spUnlit[] = {
    {"image_gs_round_n_b0.png"},  {"image_gs_round_n_b1.png"},  {"image_gs_round_n_b2.png"},
    {"image_gs_round_n_b3.png"},  {"image_gs_round_n_s0.png"},  {"image_gs_round_n_s1.png"},
    {"image_gs_round_n_s2.png"},  {"image_gs_round_n_s3.png"},  {"image_gs_round_n_ss.png"},
    {"image_gs_round_n_gs1.png"}, {"image_gs_round_n_gs0.png"},
};
// In the same order as spUnlit, since one picture index serves both tables.
const SpriteInfo spLit[] = {
    {"image_gs_round_m_b0.png"},  {"image_gs_round_m_b1.png"},  {"image_gs_round_m_b2.png"},
    {"image_gs_round_m_b3.png"},  {"image_gs_round_m_s0.png"},  {"image_gs_round_m_s1.png"},
    {"image_gs_round_m_s2.png"},  {"image_gs_round_m_s3.png"},  {"image_gs_round_m_ss.png"},
    {"image_gs_round_m_gs1.png"}, {"image_gs_round_m_gs0.png"},
};
constexpr int kMiddleGoldenPicture = 10;
// With 28 lamps this picks lamps 0 and 14, the middles of the top and bottom rows.
constexpr int kMiddleEvery = 14;

/// Clockwise from the middle of the top row; the golden sharks stand a little inside the ring.
constexpr Vec2 posRing[SharkPlaying::kRingSize] = {
    {834, 689},    {945, 696.5},  {1056, 696.5}, {1167, 696.5}, {1278, 696.5}, {1278, 589.5}, {1278, 482.5},
    {1271, 375.5}, {1278, 268.5}, {1278, 161.5}, {1278, 54.5},  {1167, 54.5},  {1056, 54.5},  {945, 54.5},
    {834, 62},     {723, 54.5},   {612, 54.5},   {501, 54.5},   {390, 54.5},   {390, 161.5},  {390, 268.5},
    {396, 375.5},  {390, 482.5},  {390, 589.5},  {390, 696.5},  {501, 696.5},  {612, 696.5},  {723, 696.5},
};
constexpr float kBlinkSeconds = 0.13f;
constexpr unsigned kBlinks = 10;
constexpr const char* kResumeTimer = "Resume";
} // namespace SrcGSMarryNode

using namespace SrcGSMarryNode;

Vec2 GSMarryNode::ringPlace(int lamp)
{
    // A lamp off the ring gets the nearest end of the table: -1 gives lamp 0, and 28 gives lamp
    // 27.
    return posRing[size_t(std::clamp(lamp, 0, SharkPlaying::kRingSize - 1))];
}

std::vector<std::string> GSMarryNode::litPictures()
{
    std::vector<std::string> names;
    for (const SpriteInfo& picture : spLit)
        names.push_back(picture.image);
    return names;
}

GSMarryNode::GSMarryNode(int lamp) : mLamp(std::clamp(lamp, 0, SharkPlaying::kRingSize - 1))
{
    mPicture = mLamp % kMiddleEvery == 0 ? kMiddleGoldenPicture : SharkPlaying::SpeciesInRoundPos[size_t(mLamp)];
    mSprite = addChild(placed(LoadSprite(spUnlit[mPicture]), ringPlace(mLamp)));
}

void GSMarryNode::setLit(bool lit)
{
    mLit = lit;
    ResetSprite(mSprite, lit ? spLit[mPicture] : spUnlit[mPicture]);
}

void GSMarryNode::act(float seconds)
{
    setLit(true);
    if (seconds > 0)
        scheduleOnce(kResumeTimer, seconds, [this] { setLit(false); });
}

void GSMarryNode::win()
{
    // A timer left from act would put the lamp out in the middle of the blinking.
    cancelTimer(kResumeTimer);
    const auto look = [this](bool lit) { return call([this, lit] { setLit(lit); }); };
    // Unlit comes first in each pair, so the last change leaves the lamp lit.
    mSprite->run(repeat(sequence(delay(kBlinkSeconds), look(false), delay(kBlinkSeconds), look(true)), kBlinks));
}

void GSMarryNode::reset()
{
    cancelTimer(kResumeTimer);
    // The blinking can stop on either look, so the lamp is put out after this and not before.
    mSprite->stopAllActions();
    setLit(false);
}

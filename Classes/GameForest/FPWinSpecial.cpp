/*
 * Turns the kind of a special into a title picture and hands it, with a fixed look, to
 * SpecialWinShow, which runs the show. The title has to be settled before the base is built, so a
 * free function checks the kind and logs a bad one; lightning and the touch listener are added
 * afterwards.
 */
#include "GameForest/FPWinSpecial.h"

#include "GameForest/FPLightning.h"
#include "Rules/FPPlaying.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFPWinSpecial {
/// By kind less one.
const std::string spTitles[FPPlaying::kResultKindCount - 1] = {"image_game_forest_special_big_3.png",
                                                               "image_game_forest_special_big_4.png",
                                                               "image_game_forest_special_double.png"};
const SpecialWinShow::Look kLook{.title = {667, 375}, .halo = {667, 372}, .beams = {667, 375}};
} // namespace SrcFPWinSpecial

namespace {

bool isSpecial(int kind)
{
    return kind > FPPlaying::kNormal && kind < FPPlaying::kResultKindCount;
}

std::string titleFor(int kind)
{
    // Checked here because `titleOf` clamps and would give a kind out of range a neighbour's title
    // instead of an empty one.
    if (isSpecial(kind))
        return FPWinSpecial::titleOf(kind);
    velk::Log::Error(velk::kErrorTag, "FPWinSpecial: no special of kind %d", kind);
    return {};
}

} // namespace

const std::string& FPWinSpecial::titleOf(int kind)
{
    // The table starts at kind 1, so kind 3 reads index 2. A kind below 1 reads index 0 and one
    // past the end reads the last title, so the index stays in the table.
    return SrcFPWinSpecial::spTitles[size_t(std::clamp(kind, 1, FPPlaying::kResultKindCount - 1) - 1)];
}

FPWinSpecial::FPWinSpecial(int kind, std::function<void()> onClose)
    : SpecialWinShow(titleFor(kind), SrcFPWinSpecial::kLook, std::move(onClose))
{
    if (kind == FPPlaying::kDouble)
        addChild(new FPLightning, kAboveTitleZ);
    addTouchListener({.swallows = true, .began = [](const Touch&) { return true; }});
}

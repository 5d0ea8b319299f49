/*
 * Turns species numbers into icons for the strip that RoundHistory lays out. The model's list
 * fills it at the start and addItem adds to it later; both test the species first, because the
 * icon's constructor throws on an unknown one.
 */
#include "GameShark/GSHistory.h"

#include "GameShark/SharkDataMng.h"
#include "velk/Exception.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGSHistory {
/// By species.
const SpriteInfo spIcons[] = {
    {"image_gs_his_b0.png"}, {"image_gs_his_b1.png"}, {"image_gs_his_b2.png"}, {"image_gs_his_b3.png"},
    {"image_gs_his_s0.png"}, {"image_gs_his_s1.png"}, {"image_gs_his_s2.png"}, {"image_gs_his_s3.png"},
    {"image_gs_his_ss.png"}, {"image_gs_his_gs.png"},
};
/// On the panel the places run from x 384 to x 1284; a full strip slides all its icons along.
constexpr engine::Vec2 kFirstPlace{384, 425.5};
constexpr engine::Vec2 kPlaceStep{60, 0};
} // namespace SrcGSHistory

using namespace SrcGSHistory;

namespace {

bool isSpecies(int species)
{
    // The cast makes a negative number huge, so one comparison guards both ends: 0 to 9 pass, -1
    // and 10 fail.
    return size_t(species) < std::size(spIcons);
}

} // namespace

GSHistroyNode::GSHistroyNode(int species)
{
    if (!isSpecies(species))
        throw velk::Exception("out of range");
    addChild(LoadSprite(spIcons[species]));
}

GSHistory::GSHistory(int capacity) : RoundHistory({.capacity = capacity, .origin = kFirstPlace, .step = kPlaceStep})
{
    fill(SharkDataMng::Get()->histories,
         [](int species) -> engine::Node* { return isSpecies(species) ? new GSHistroyNode(species) : nullptr; });
}

void GSHistory::addItem(int species)
{
    // Tested before the icon is made, so that a bad number costs a log line and not an exception.
    if (!isSpecies(species)) {
        velk::Log::Error(velk::kErrorTag, "GSHistory: no species %d", species);
        return;
    }
    RoundHistory::addItem(new GSHistroyNode(species));
}

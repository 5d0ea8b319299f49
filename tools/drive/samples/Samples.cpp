/*
 * Keeps the catalogue of named samples and opens one on request. Area objects fill it during
 * static initialization, names() lists it in sorted order, and open() runs the maker and shows its
 * node as a menu, or returns null for an unknown name.
 */
#include "samples/Samples.h"

#include "Data/DataMng.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "MySrc.h"
#include "velk_engine2dx/Loaders.h"

#include <map>

namespace samples {
namespace {

auto& catalogue()
{
    // A local static is built on first use, so it is ready for an Area in any file, whatever the
    // initialization order. std::less<> lets open() search by string_view without making a string.
    static std::map<std::string, std::function<engine::Node*()>, std::less<>> makers;
    return makers;
}

GameLayerBase* backdrop()
{
    auto* layer = new GameLayerBase;
    layer->addChild(velk::engine2d_helper::LoadSprite(MySrc::SrcLobbyBG));
    return layer;
}

} // namespace

Area::Area(std::initializer_list<Sample> rows)
{
    // emplace keeps the first entry, so a later sample with the same name is ignored.
    for (const Sample& row : rows)
        catalogue().emplace(row.name, row.make);
}

std::vector<std::string> names()
{
    std::vector<std::string> result;
    for (const auto& [name, make] : catalogue())
        result.push_back(name);
    return result;
}

engine::Node* open(std::string_view name)
{
    const auto found = catalogue().find(name);
    if (found == catalogue().end())
        return nullptr;

    // Runs on the first opening only, and before the maker, since makers use the hub and may use
    // the scene.
    if (!GameScene::Get()) {
        // This stands in for the welcome page, which is what gives the hub its built-in items.
        DataMng::Get()->init();
        engine::stage().replaceScene(new GameScene(backdrop()));
    }
    engine::Node* node = found->second();
    GameScene::ShowMenu(node);
    return node;
}

} // namespace samples

#include "samples/Samples.h"

#include "GameScene.h"

#include <map>

namespace samples {
namespace {

auto& catalogue()
{
    static std::map<std::string, std::function<engine::Node*()>, std::less<>> makers;
    return makers;
}

} // namespace

Area::Area(std::initializer_list<Sample> rows)
{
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

    if (!GameScene::Get())
        engine::stage().replaceScene(new GameScene(nullptr));
    engine::Node* node = found->second();
    GameScene::ShowMenu(node);
    return node;
}

} // namespace samples

/*
 * Shows a list of gates, shared by all choosers of a run, as buttons to pick or delete an entry.
 * Adding or deleting saves the list and puts a new chooser in place of this one, because the
 * delete buttons hold indexes that are right only for the list they were built from. Picking an
 * entry stores its address, calls back and removes the chooser.
 */
#include "Config/ServerSelect.h"

#include "Config/RemoteConfig.h"
#include "Config/ServerData.h"
#include "Guarded.h"
#include "shared/android/TextInput.h"
#include "velk/PerRun.h"
#include "velk_engine2dx/Kit.h"

#include <optional>

namespace SrcServerSelect {
// Entries fill the two columns alternately, from the bottom row upwards.
const LabelSystemSimInfo lbEntry[] = {{24, {333.5, 50}}, {24, {1000.5, 50}}};
const LabelSystemSimInfo lbDelete[] = {{20, {567, 50}}, {20, {1234, 50}}};
const LabelSystemSimInfo lbAdd{24, {100, 100}};
constexpr size_t kColumns = std::size(lbEntry);
constexpr float kRowHeight = 30;
} // namespace SrcServerSelect

using namespace SrcServerSelect;

namespace {

ServerData& servers()
{
    // Read once a run.
    static velk::PerRun<std::optional<ServerData>> data;
    if (!*data)
        (*data).emplace().load();
    return **data;
}

void addItem(Menu* menu, const LabelSystemSimInfo& info, size_t row, std::string text, std::function<void()> action)
{
    auto* item = menu->addChild(new LabelItem(new Label(std::move(text), info.fontSize)));
    item->setPosition(info.position + Vec2(0, kRowHeight * row));
    item->setCallback(std::move(action));
}

} // namespace

ServerSelect::ServerSelect(std::function<void()> onChosen) : mOnChosen(std::move(onChosen))
{
    servers().entries.push_back(RemoteConfig::Get()->k_server_ip);

    AddOneByOneTouch(addChild(new ColorLayer(kBlack)), true, [](const Touch&) { return true; });
    Menu* menu = addChild(CreateMenu());
    for (size_t index = 0; index < servers().entries.size(); ++index)
        addRow(menu, index);
    addItem(menu, lbAdd, 0, "Add", [this] { onAdd(); });
}

void ServerSelect::addRow(Menu* menu, size_t index)
{
    // A copy, since the callback below keeps it while the list may change.
    const std::string entry = servers().entries[index];
    // The button shows the entry from its first slash on: "host:80/a" appears as "/a". An entry
    // without a slash gets no buttons, but its index still takes up a place in the grid.
    const size_t path = entry.find('/');
    if (path == std::string::npos)
        return;

    // Index 5 gives column 1 and row 2, so its button stands at x 1000.5 and y 50 + 2 * 30 = 110.
    const size_t column = index % kColumns;
    const size_t row = index / kColumns;
    addItem(menu, lbEntry[column], row, entry.substr(path), [this, entry] { onSelect(entry); });
    addItem(menu, lbDelete[column], row, "Delete", [this, index] { onDelete(index); });
}

void ServerSelect::onSelect(const std::string& entry)
{
    mRemoteURL = "http://" + entry;
    if (mOnChosen)
        mOnChosen();
    removeFromParent();
}

void ServerSelect::onDelete(size_t index)
{
    servers().entries.erase(servers().entries.begin() + index);
    saveAndRebuild();
}

void ServerSelect::onAdd()
{
    const auto onEntered = [this](bool confirmed, std::string entry) {
        if (!confirmed)
            return;
        servers().entries.push_back(std::move(entry));
        saveAndRebuild();
    };
    Zorv::Text::InputString("Input Server URL", Zorv::Text::kInputAny, guarded(this, onEntered), 0, 0,
                            LocalConfig::GetServerConfigList().back(), false);
}

void ServerSelect::saveAndRebuild()
{
    servers().save();
    // The successor has to be added first, while this node still has a parent to ask for.
    parent()->addChild(new ServerSelect(mOnChosen), zOrder());
    removeFromParent();
}

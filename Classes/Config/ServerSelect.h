/// Debug builds only: a full-screen list of gates, from which a tester picks the one to start with.
#pragma once

#include "Config/LocalConfig.h"
#include "engine/Menu.h"
#include "velk_engine2dx/BaseNodes.h"

class ServerSelect : public velk::MyNode {
public:
    /// Empty until an entry is chosen.
    static inline std::string& mRemoteURL = LocalConfig::mChosenGateURL;

    explicit ServerSelect(std::function<void()> onChosen);

    /// Keeps the choice, calls back and removes the chooser.
    void onSelect(const std::string& entry);

private:
    void addRow(engine::Menu* menu, size_t index);
    void onDelete(size_t index);
    void onAdd();
    void saveAndRebuild();

    std::function<void()> mOnChosen;
};

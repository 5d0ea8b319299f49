/// The ring of coins that a seat shows for a valuable catch, with the win swinging in it.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <cstdint>
#include <functional>
#include <string>

class FishWinRing : public velk::MyNode {
public:
    /// Type 1 is the ring alone, 2 adds a banner with the fish's name, any other a ribbon. It shows from 1 s to 5 s
    /// after it is made; `onRemove`, which may be empty, runs as it goes.
    FishWinRing(int type, const std::string& name, int kind, uint64_t win, std::function<void()> onRemove);

private:
    void showRing();
    void addDecoration();
    void remove();

    int type;
    int kind;
    std::string name;
    uint64_t win;
    std::function<void()> onRemove;
    unsigned soundId = 0;
};

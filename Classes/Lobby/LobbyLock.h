/// The padlock of a lobby machine breaking open: it shakes, bursts into four pieces and drops away, then the node
/// removes itself and reports the end.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class LobbyLock : public velk::MyNode {
public:
    /// How long the whole animation lasts, from creation to the callback.
    static constexpr float kSeconds = 3.3f;

    /// Starts at once. `done` runs once, after the node has left its parent.
    explicit LobbyLock(std::function<void()> done);

private:
    void breakPiece(const char* image, engine::Vec2 direction);
    void dropBody();

    std::function<void()> mDone;
};

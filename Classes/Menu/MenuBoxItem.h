/// One timed crate's card: the count of its first reward, and a button that says whether it is open, counts down, or
/// may be claimed.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

struct CrateData;
class TextButtonEx;

class MenuBoxItem : public velk::MyNode {
public:
    enum State : int { kClaimed = 0, kCurrent = 1, kLater = 2 };

    MenuBoxItem(const CrateData& crate, std::function<void()> onClaim);

    /// The current crate counts down until it may be claimed, by the hub's clock.
    void setState(State state);

private:
    void tick();

    TextButtonEx* mButton = nullptr;
};

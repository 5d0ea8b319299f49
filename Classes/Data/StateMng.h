/// The red marks on what the player has not looked at yet.
#pragma once

#include "Signal.h"

#include <cstdint>
#include <vector>

class StateMng {
public:
    void init() { *this = {}; }

    /// Marks an item as new in the bag. Score and the two kinds of experience never lie there.
    void onGetNewProp(uint32_t itemId);
    bool checkIsNewProp(uint32_t itemId) const;
    bool hasNewProp() const { return !mNewItems.empty(); }
    void resetNewProp();

    bool hasNewAvatar() const { return mNewAvatar; }
    /// A VIP level-up has unlocked avatars, or the player has seen them.
    void setNewAvatar(bool unseen);

    /// A mark has come or gone.
    Signal<> changed;

private:
    std::vector<uint32_t> mNewItems;
    bool mNewAvatar = false;
};

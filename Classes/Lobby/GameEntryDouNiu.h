/// The cow card game's machine: a grinning bull over a card board ringed with lights.
#pragma once

#include "Lobby/GameEntry.h"

class GameEntryDouNiu : public GameEntry {
public:
    explicit GameEntryDouNiu(Callback onTap);

    void beginAction() override;
    void endAction() override;

private:
    GameEntryParts mParts;
    /// Made at the first selection.
    engine::Particles* mSparkles = nullptr;
};

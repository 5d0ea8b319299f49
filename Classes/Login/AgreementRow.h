/// The service agreement on the login screens of some channels: a tick box and the links to the agreement and the
/// privacy terms, in one centred row. The choice is stored, and the agreement opens until it is ticked.
#pragma once

#include "engine/Menu.h"
#include "velk_engine2dx/BaseNodes.h"

class AgreementRow : public velk::MyNode {
public:
    /// Centred on the design width, with its middle that high above the bottom edge.
    explicit AgreementRow(float bottomY);

    bool agreed() const { return mAgreed; }
    /// Tells the player to tick the box first.
    static void showNotice();

private:
    /// The first time, or whenever it is not ticked, the agreement opens.
    void readStoredChoice();
    void onTick();

    engine::ImageItem* mBox = nullptr;
    bool mAgreed = true;
};

/// A visitor of a joss, in its dialog's list: who prayed, what the prayer won, and how long ago.
#pragma once

#include "Part/MyTableView.h"

class PrayersListItem : public MyTableViewCell {
public:
    /// The visitor at that place of the owner's list. A row whose visitor is unknown stays empty.
    PrayersListItem(uint32_t ownerUid, int index);

    engine::Size getCellSize() const override;
};

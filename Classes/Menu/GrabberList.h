/// Who has grabbed a red envelope, and how much each had: a line of tips, then a row for each grabber with the
/// place, VIP level, name and amount. The player's own row is green.
#pragma once

#include "Data/RedPkgMng.h"
#include "engine/ScrollView.h"

class GrabberList : public engine::ScrollView {
public:
    /// The height of the list without the outcome's lines above it, and with them.
    static constexpr float kShortHeight = 216;
    static constexpr float kTallHeight = 353;

    explicit GrabberList(const CRedPkgRecord& record);

    /// Shows the first rows at the top of a view this tall.
    void showTopIn(float height);

    /// The content's height for that many grabbers.
    static float contentHeightFor(size_t grabbers);

private:
    void buildRow(size_t place, const CRedPkgRecord::Grabber& grabber, float y);
};

/// The forest around the stage, in one of two looks; a special result changes it until the next one does.
#pragma once

#include "velk_engine2dx/MyNode3D.h"

#include <array>

class FPBG : public velk::MyNode3D {
public:
    static constexpr int kTypeCount = 2;

    FPBG();

    int type() const { return mType; }
    /// To the other look.
    void switchType();
    /// A type other than 0 and 1 is logged and changes nothing.
    void switchType(int type);

private:
    int mType = 0;
    std::array<velk::MyNode3D*, kTypeCount> mForests{};
};

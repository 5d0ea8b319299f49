/// A particle effect that removes itself when it has played out.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class AutoRemoveParticle : public velk::MyNode {
public:
    explicit AutoRemoveParticle(const std::string& plistFile);
};

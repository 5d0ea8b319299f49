/// The small animated logo above the lobby's game entries.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class Logo : public velk::MyNode {
public:
    Logo();
};

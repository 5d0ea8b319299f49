/// The light that rises behind a lobby machine while it is selected, with stars spinning up from it.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class SelectedLight : public velk::MyNode {
public:
    SelectedLight();
};

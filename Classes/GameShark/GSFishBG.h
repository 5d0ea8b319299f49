/// The layer of the ring's backdrop where its sea life would swim: shown while the ring is calm, hidden while a stop
/// shows its species. It draws nothing of its own yet.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class GSFishBG : public velk::MyNode {};

/// The room list of a game that the hall does not know: empty.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class OtherCasino : public velk::MyLayer {};

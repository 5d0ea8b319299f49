/// Everything that a screen's source file builds its nodes with. For source files only: it opens both namespaces.
#pragma once

#include "engine/Actions.h"
#include "velk_engine2dx/BaseNodes.h"
#include "velk_engine2dx/Loaders.h"

using namespace engine;
using namespace velk::engine2d_helper;

#include "Config/Const.h"

#ifdef GAMEHALL_DEBUG_MODE
const int Const::DebugMode = 1;
#else
const int Const::DebugMode = 0;
#endif

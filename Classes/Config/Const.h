/// The debug switch of the build, and the descrambler of packaged data.
#pragma once

#include "velk/Keystream.h"

namespace Const {

/// Not 0 in a build with the debug aids (the CMake option GAMEHALL_DEBUG_MODE). It lives in an object file of its
/// own, so that a program can be linked with another value.
extern const int DebugMode;

/// Descrambles or scrambles a whole image, avatar or word list in place.
inline void Decoder(char* data, unsigned long length)
{
    velk::applyKeystream(data, length);
}

} // namespace Const

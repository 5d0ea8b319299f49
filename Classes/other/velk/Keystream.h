#pragma once

#include <cstddef>

namespace velk {

/// Scrambles or descrambles packaged data (images, avatars, the word list) in place; it is its own inverse.
/// The keystream restarts from the settings' seeds on every call, so pass a whole file at once.
void applyKeystream(void* data, size_t length);

} // namespace velk

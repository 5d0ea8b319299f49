/// MP3 encoding.
#pragma once

#include <span>
#include <string>

namespace painter {

/// A mono file of samples between -1 and 1. It records the encoder's padding, so that a loop plays without a gap.
std::string encodeMp3(std::span<const float> samples);

} // namespace painter

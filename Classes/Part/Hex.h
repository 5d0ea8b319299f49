/// Reads the hexadecimal numbers in which documents give their colours.
#pragma once

#include <cstdint>
#include <string_view>

/// Reads up to the first character that is no hexadecimal digit. Of more than eight digits the last count.
uint32_t getHex(std::string_view text);

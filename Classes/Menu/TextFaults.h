/// What the player reads when the server has refused a text of theirs: a name, a letter, a chat line or their
/// delivery details.
#pragma once

#include <cstdint>

/// The text key that says what is wrong with the text, or null for a result that is no such refusal.
const char* textFaultKey(uint8_t result);

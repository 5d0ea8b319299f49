/// What a player may choose as a new nickname, checked before the server is asked.
#pragma once

#include <string>

/// The text key of the tip that refuses the name, or an empty text when it may be sent.
std::string nicknameProblem(const std::string& nickname);

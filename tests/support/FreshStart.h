/// Every test starts as the first one of a fresh process would: the program's singletons, its scene and its
/// callbacks carry nothing over from the tests that ran before, in whatever order they run.
#pragma once

#include <functional>

namespace fresh_start {

/// The engine goes before the client, whose resets may need a quiet engine.
enum class Layer { Engine, Client };

/// Adds a step that runs before every test of the program, before its fixture is made. Each layer's file calls it
/// from a static, so that linking the file is all that a test program does.
bool add(Layer layer, std::function<void()> step);

} // namespace fresh_start

/*
 * Keeps the registered steps sorted by layer and runs them before each test, through a listener
 * that the first add installs.
 */
#include "support/FreshStart.h"

#include <gtest/gtest.h>

#include <map>

namespace fresh_start {
namespace {

std::multimap<Layer, std::function<void()>>& steps()
{
    // Built on first use, since statics in other files call add before main, in no fixed order.
    static std::multimap<Layer, std::function<void()>> all;
    return all;
}

class Listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        for (const auto& [layer, step] : steps())
            step();
    }
};

} // namespace

bool add(Layer layer, std::function<void()> step)
{
    // The framework owns its listeners.
    if (steps().empty())
        testing::UnitTest::GetInstance()->listeners().Append(new Listener);
    steps().emplace(layer, std::move(step));
    return true;
}

} // namespace fresh_start

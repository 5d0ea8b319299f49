/// For fixtures that check which callbacks ran, in what order and with what.
#pragma once

#include <string>
#include <vector>

class Listener {
protected:
    /// A callback that notes its name, followed by the text it gets.
    auto noting(std::string name)
    {
        return [this, name](const auto&... text) { mHeard.push_back((name + ... + text)); };
    }

    std::vector<std::string> mHeard;
};

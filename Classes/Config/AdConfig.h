/// The sharing settings of the remote configuration's "ad" object.
#pragma once

#include <string>

struct AdShare {
    bool use = false;
    std::string share_text;
};

struct AdConfig {
    /// Read from the remote configuration as it stands; a missing entry is off.
    static AdConfig Get();

    AdShare facebook;
    AdShare umeng;
};

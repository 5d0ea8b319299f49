/// The ad network's more-games wall. This platform does not reach its SDK.
#pragma once

#include <string>

class ExChartboost {
public:
    static ExChartboost* Get()
    {
        static ExChartboost instance;
        return &instance;
    }

    void init(const std::string& /*id*/, const std::string& /*key*/) {}
    void showMoreApp() {}
};

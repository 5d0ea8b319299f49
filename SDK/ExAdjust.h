/// The install and purchase tracker. This platform does not reach its SDK.
#pragma once

#include <string>

class ExAdjust {
public:
    static ExAdjust* Get()
    {
        static ExAdjust instance;
        return &instance;
    }

    void init(std::string /*appId*/) {}
    void logEvent(std::string /*eventToken*/) {}
    void logBuy(double /*amount*/, std::string /*currency*/, std::string /*eventToken*/) {}
};

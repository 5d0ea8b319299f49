/// Switches and identifiers of the ad, tracking and sharing services, from "ad" in the remote configuration.
#pragma once

#include <rapidjson/fwd.h>

#include <string>

class AdConfig {
public:
    static AdConfig* Get();

    /// Reads everything but "umeng", which therefore stays off.
    bool init();

    void loadChartboost();
    void loadAdjust();
    void loadFacebook();
    void loadUM();

    /// That member of "ad"; a null value when there is none.
    static const rapidjson::Value& getTopValue(std::string name);

    struct Sharing {
        bool use = false;
        std::string shareText;
    };

    struct {
        bool use = false;
        std::string id;
        std::string key;
    } chartboost;

    Sharing facebook;
    Sharing umeng;

    struct {
        bool use = false;
        std::string id;
        std::string buyEvent;
        std::string loginEvent;
    } adjust;
};

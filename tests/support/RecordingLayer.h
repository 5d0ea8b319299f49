/// A full-screen layer that writes down the events and the touches that reach it.
#pragma once

#include "GameLayerBase.h"

class RecordingLayer : public GameLayerBase {
public:
    // Only a reference to `events` is kept, so the vector must outlive the layer.
    explicit RecordingLayer(std::vector<std::string>& events) : mEvents(events)
    {
        addTouchListener({.began = [this](const engine::Touch&) {
            mEvents.push_back("touch");
            return false;
        }});
    }

    void onLeave() override { mEvents.push_back("leave"); }
    void onSelfInfoChange() override { mEvents.push_back("info"); }
    void onSelfScoreChange() override { mEvents.push_back("score"); }
    void onUpdateActivityState() override { mEvents.push_back("activity"); }
    void onUpdateBagState() override { mEvents.push_back("bag"); }
    void onUpdateAvatarMark() override { mEvents.push_back("avatar mark"); }

    void onGameEvent(const std::string& name, int64_t value) override
    {
        // The name goes in before the base class handles the event, so whatever that handling adds
        // to the list comes after it. The value is not recorded.
        mEvents.push_back(name);
        GameLayerBase::onGameEvent(name, value);
    }

private:
    std::vector<std::string>& mEvents;
};

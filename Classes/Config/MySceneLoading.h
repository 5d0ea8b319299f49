/// The scene that downloads the resource groups a game lacks. Push it; it calls one callback and pops itself.
#pragma once

#include "Config/RemoteSource.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class MySceneLoading : public velk::MyScene {
public:
    /// The groups' indexes must have been read: a group without one fails.
    MySceneLoading(std::function<void()> onSuccess, std::function<void()> onFailure,
                   const std::vector<std::string>& groupNames);

    void start();
    /// From 0 to 1.
    void setProgress(float fraction);
    void onLoadOK();
    void onLoadError(RemoteSource::Error error);

private:
    void poll();
    void finish(const std::function<void()>& callback);

    engine::Sprite* mBar;
    std::vector<RemoteSource*> mLoaders;
    std::function<void()> mOnSuccess;
    std::function<void()> mOnFailure;
};

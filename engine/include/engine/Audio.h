/// Playing MP3 files. Main thread only. A sound's life is counted in game time, so a program behaves the same with a
/// device and without one.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine::audio {

/// From 1 up. The id of a sound that is over, and any number that never was an id, is ignored.
using SoundId = int;
inline constexpr SoundId kNoSound = -1;
inline constexpr size_t kMostSounds = 48;

/// Volumes go from 0 to 1. Gives `kNoSound` when `kMostSounds` are sounding, and, with a reported fault, when the
/// file is missing or is no MP3.
SoundId play(const std::string& file, bool loop = false, float volume = 1);
void setVolume(SoundId id, float volume);
/// Called in a later frame, when the sound ends by itself: never for one that loops or is stopped.
void setFinishCallback(SoundId id, std::function<void(SoundId)> callback);
void stop(SoundId id);
void stopAll();
/// Holds the sounds that have started; one that is played afterwards sounds at once.
void pauseAll();
void resumeAll();

// For the host

/// Until this is called everything plays in silence. Returns whether there is a device.
bool openDevice();
/// Stops every sound, forgets the cached files and lets go of the device.
void shutDown();
/// Lets game time pass and runs the finish callbacks. The stage does this every frame.
void update(float seconds);

struct Sounding {
    SoundId id;
    std::string file;
    bool loop;
    float volume;
    bool paused;
};

/// Oldest first.
std::vector<Sounding> sounding();

} // namespace engine::audio

/// The audio device. It only makes the noise: what is playing, and until when, is decided without it.
#pragma once

#include "engine/Audio.h"

#include <array>
#include <map>
#include <memory>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine::audio {

struct Recording {
    std::string bytes;
    double seconds = 0;
};

class Speaker {
public:
    /// Null when there is no device.
    static std::unique_ptr<Speaker> open();
    ~Speaker();

    /// The recording must outlive the speaker. Returns false when it cannot be decoded.
    bool start(SoundId id, const Recording& recording, bool loop, float volume);
    void setVolume(SoundId id, float volume);
    void setPaused(SoundId id, bool paused);
    void stop(SoundId id);

private:
    /// A sound that is over in game time may still be ringing out, so there are channels to spare.
    static constexpr int kChannels = 2 * kMostSounds;

    Speaker() = default;
    bool startStream(SoundId id, const Recording& recording, bool loop, float volume);
    bool startOnChannel(SoundId id, const Recording& recording, bool loop, float volume);
    /// Negative when it is on none.
    int channelOf(SoundId id) const;

    std::map<const Recording*, std::shared_ptr<Mix_Chunk>> mDecoded;
    std::array<SoundId, kChannels> mChannels{};
    /// The mixer decodes one sound as it plays, which goes to the long ones.
    std::shared_ptr<_Mix_Music> mStream;
    SoundId mStreamed = kNoSound;
};

} // namespace engine::audio

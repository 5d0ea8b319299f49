/*
 * Plays recordings through SDL_mixer in one of two ways. A long sound is streamed as the mixer's
 * music if that is free; others are decoded whole, kept for the next time and played on a channel.
 * The ids noted for the stream and for each channel let later calls find the sound again. An id
 * stays noted after its sound has ended, until another sound takes the place.
 */
#include "audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
/// Anything longer would take a noticeable part of a frame to decode.
constexpr double kLongestDecodedSeconds = 8;

int mixerVolume(float volume)
{
    // The mixer counts volume from 0 to 128, so 0.5 becomes 64.
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

int mixerLoops(bool loop)
{
    // The mixer takes the number of repeats, where -1 means without end.
    return loop ? -1 : 0;
}

SDL_RWops* readerOf(const Recording& recording)
{
    // The reader does not copy the bytes, so the recording must stay in place for as long as a
    // stream reads from it.
    return SDL_RWFromConstMem(recording.bytes.data(), int(recording.bytes.size()));
}

/// Sound libraries write their own complaints to standard error when a machine has no sound card, which reads as a
/// fault although the game goes on silently, as it should.
class QuietStandardError {
public:
    // Keeps a second descriptor for the real standard error, to put back in the destructor. If
    // that cannot be had, standard error is left as it is.
    QuietStandardError() : mSaved(dup(STDERR_FILENO))
    {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (mSaved >= 0 && nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            close(nowhere);
    }
    ~QuietStandardError()
    {
        if (mSaved < 0)
            return;
        dup2(mSaved, STDERR_FILENO);
        close(mSaved);
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int mSaved;
};

} // namespace

std::unique_ptr<Speaker> Speaker::open()
{
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    // SDL converts to what the device wants on its own thread, so that loading a sound never resamples it.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) != 0) {
        // Takes back the initialization above, because without a `Speaker` no destructor will do
        // so.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker()
{
    // Music and chunks are freed while the mixer is still open; after that the layers close in the
    // reverse order of `open`.
    mStream.reset();
    mDecoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::start(SoundId id, const Recording& recording, bool loop, float volume)
{
    // The mixer has a single music stream, and a paused one still counts as playing. If a 10 s
    // sound is streaming, a second one of 10 s is decoded whole and goes to a channel.
    if (recording.seconds > kLongestDecodedSeconds && !Mix_PlayingMusic())
        return startStream(id, recording, loop, volume);
    return startOnChannel(id, recording, loop, volume);
}

bool Speaker::startStream(SoundId id, const Recording& recording, bool loop, float volume)
{
    mStream.reset(Mix_LoadMUSType_RW(readerOf(recording), MUS_MP3, SDL_TRUE), Mix_FreeMusic);
    mStreamed = id;
    Mix_VolumeMusic(mixerVolume(volume));
    // A pause set on the previous stream must not carry over to this one.
    Mix_ResumeMusic();
    return mStream && Mix_PlayMusic(mStream.get(), mixerLoops(loop)) == 0;
}

bool Speaker::startOnChannel(SoundId id, const Recording& recording, bool loop, float volume)
{
    // A failed decoding leaves an empty entry, so the next start tries again.
    std::shared_ptr<Mix_Chunk>& chunk = mDecoded[&recording];
    if (!chunk)
        chunk.reset(Mix_LoadWAV_RW(readerOf(recording), SDL_TRUE), Mix_FreeChunk);
    if (!chunk)
        return false;
    // Negative when all channels are busy. The sound then goes unheard but still returns true, so
    // that the caller lets it run its time.
    const int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) {
        // Replaces the id of the sound that was here before, so that late calls for that one no
        // longer reach this channel.
        mChannels[size_t(channel)] = id;
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, chunk.get(), mixerLoops(loop));
    }
    return true;
}

void Speaker::setVolume(SoundId id, float volume)
{
    if (id == mStreamed)
        Mix_VolumeMusic(mixerVolume(volume));
    else if (const int channel = channelOf(id); channel >= 0)
        Mix_Volume(channel, mixerVolume(volume));
}

void Speaker::setPaused(SoundId id, bool paused)
{
    if (id == mStreamed)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else if (const int channel = channelOf(id); channel >= 0)
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Speaker::stop(SoundId id)
{
    if (id == mStreamed)
        Mix_HaltMusic();
    else if (const int channel = channelOf(id); channel >= 0)
        Mix_HaltChannel(channel);
}

int Speaker::channelOf(SoundId id) const
{
    const auto found = std::ranges::find(mChannels, id);
    return found == mChannels.end() ? -1 : int(found - mChannels.begin());
}

} // namespace engine::audio

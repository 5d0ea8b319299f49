/*
 * Keeps the list of sounds in progress by game time, with or without an audio device. Starting a
 * sound loads its file once, gives it a new id and a voice, and hands it to the speaker if one is
 * open. `update` counts the voices down and calls their finish callbacks, so the moment a sound
 * ends does not depend on the device. Everything works on one shared player, whose recordings must
 * outlast its speaker.
 */
#include "engine/Audio.h"

#include "audio/Mp3Length.h"
#include "audio/Speaker.h"
#include "engine/Diagnostics.h"
#include "engine/Files.h"

#include <algorithm>

namespace engine::audio {
namespace {

struct Voice : Sounding {
    double secondsLeft;
    std::function<void(SoundId)> onFinish;
};

struct Player {
    std::map<std::string, Recording> recordings;
    std::unique_ptr<Speaker> speaker;
    std::vector<Voice> voices;
    SoundId lastId = 0;
};

// Never destroyed: destructors of other statics may still stop their sounds.
Player& player()
{
    static auto* instance = new Player;
    return *instance;
}

// The pointer leads into the vector, so it holds only until a voice is added or erased.
Voice* findVoice(SoundId id)
{
    const auto found = std::ranges::find(player().voices, id, &Voice::id);
    return found == player().voices.end() ? nullptr : &*found;
}

const Recording* loadRecording(const std::string& file)
{
    auto& recordings = player().recordings;
    if (const auto cached = recordings.find(file); cached != recordings.end())
        return &cached->second;
    std::optional<std::string> bytes = files::read(file);
    const std::optional<double> seconds = bytes ? mp3Length(*bytes) : std::nullopt;
    if (!bytes) {
        reportFault(Fault::Asset, file + ": no such file");
        return nullptr;
    }
    if (!seconds) {
        reportDamagedFile(files::find(file).value_or(file), file + ": not a whole MP3");
        return nullptr;
    }
    // A map does not move its elements, so this address stays good while other files are added.
    // The speaker files its decoded sounds under it.
    return &(recordings[file] = {std::move(*bytes), *seconds});
}

void setAllPaused(bool paused)
{
    for (Voice& voice : player().voices) {
        voice.paused = paused;
        if (player().speaker)
            player().speaker->setPaused(voice.id, paused);
    }
}

} // namespace

SoundId play(const std::string& file, bool loop, float volume)
{
    Player& state = player();
    const Recording* recording = loadRecording(file);
    if (!recording || state.voices.size() >= kMostSounds)
        return kNoSound;
    const SoundId id = ++state.lastId;
    volume = std::clamp(volume, 0.f, 1.f);
    // With no speaker the sound counts as started, and its voice runs out in silence. A refused
    // sound has used up its id but gets no voice.
    if (state.speaker && !state.speaker->start(id, *recording, loop, volume)) {
        reportFault(Fault::Asset, file + ": cannot be decoded");
        return kNoSound;
    }
    state.voices.push_back({{id, file, loop, volume, false}, recording->seconds, nullptr});
    return id;
}

void setVolume(SoundId id, float volume)
{
    Voice* voice = findVoice(id);
    if (!voice)
        return;
    voice->volume = std::clamp(volume, 0.f, 1.f);
    if (player().speaker)
        player().speaker->setVolume(id, voice->volume);
}

void setFinishCallback(SoundId id, std::function<void(SoundId)> callback)
{
    if (Voice* voice = findVoice(id))
        voice->onFinish = std::move(callback);
}

void stop(SoundId id)
{
    // The speaker is told only if a voice was erased. The finish callback is dropped with the
    // voice, not called.
    if (std::erase_if(player().voices, [id](const Voice& voice) { return voice.id == id; }) && player().speaker)
        player().speaker->stop(id);
}

void stopAll()
{
    while (!player().voices.empty())
        stop(player().voices.back().id);
}

void pauseAll()
{
    setAllPaused(true);
}

void resumeAll()
{
    setAllPaused(false);
}

bool openDevice()
{
    if (!player().speaker)
        player().speaker = Speaker::open();
    return player().speaker != nullptr;
}

void shutDown()
{
    // The speaker reads the recordings' bytes in place, so it has to go before they are cleared.
    stopAll();
    player().speaker.reset();
    player().recordings.clear();
}

void update(float seconds)
{
    std::vector<Voice>& voices = player().voices;
    // A looping voice keeps its full length, so it never runs out by itself.
    for (Voice& voice : voices)
        if (!voice.loop && !voice.paused)
            voice.secondsLeft -= seconds;

    // One at a time, since a callback may start and stop any sound.
    for (;;) {
        const auto over = std::ranges::find_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
        if (over == voices.end())
            return;
        // Taken out of the list before the callback runs, since that may change the list. With 0.1
        // s left, a step of 0.25 s leaves -0.15 and the voice ends here. The speaker is not told
        // and may still play the tail.
        const Voice voice = std::move(*over);
        voices.erase(over);
        if (voice.onFinish)
            contain([&] { voice.onFinish(voice.id); });
    }
}

std::vector<Sounding> sounding()
{
    return {player().voices.begin(), player().voices.end()};
}

} // namespace engine::audio

/*
 * Plays effects and one music track through the engine, turning the player's percentages into
 * gains. The ids of started effects stay in mEffects until they finish or are stopped, so that a
 * volume change or stopAllEffects can reach them. The music keeps its name apart from its id, so a
 * muted track can be started later.
 */
#include "Audio.h"

#include "engine/Audio.h"
#include "shared/android/SaveRecord.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kRecordName = "SOUND_SETTING_xx";
constexpr int kFullVolume = 100;

// Saved and loaded as raw bytes, so the order and size of the fields are the stored format:
// swapping them would swap the volumes of existing players.
struct VolumeRecord {
    int32_t music;
    int32_t sound;
};

float gain(int percent)
{
    // The cast comes before the division: 60 gives 0.6, where whole numbers would give 0.
    return float(percent) / kFullVolume;
}

} // namespace

Audio* Audio::getInstance()
{
    // Made anew in each run, from the volumes saved then.
    static velk::RunSingleton<Audio> instance;
    return instance.get();
}

Audio::Audio()
{
    // When nothing can be loaded, the defaults in the class stand.
    if (VolumeRecord record; Zorv::Load(kRecordName, &record, sizeof record)) {
        mSoundVolume = record.sound;
        mMusicVolume = record.music;
    }
}

int Audio::play(const std::string& name, bool loop)
{
    const int id = audio::play(name, loop, gain(mSoundVolume));
    mEffects.push_back(id);
    audio::setFinishCallback(id, [this](int finished) { forgetEffect(finished); });
    return id;
}

void Audio::stop(unsigned int id)
{
    // The -1 of an effect that did not start arrives as 4294967295, and the cast turns it back
    // into -1.
    if (int(id) == audio::kNoSound)
        return;
    audio::stop(int(id));
    forgetEffect(int(id));
}

void Audio::stopAllEffects()
{
    for (const int id : mEffects)
        audio::stop(id);
    mEffects.clear();
}

void Audio::playMusic(const std::string& name)
{
    // At volume 0 setMusicVolume has already silenced the old track, so there is nothing to stop.
    if (mMusicVolume > 0) {
        silenceMusic();
        mMusicId = audio::play(name, true, gain(mMusicVolume));
    }
    mMusicName = name;
}

void Audio::stopMusic()
{
    silenceMusic();
    mMusicName.clear();
}

void Audio::pause()
{
    audio::pauseAll();
}

void Audio::resume()
{
    audio::resumeAll();
}

void Audio::setSoundVolume(int percent)
{
    mSoundVolume = percent;
    for (const int id : mEffects)
        audio::setVolume(id, gain(percent));
    saveProfile();
}

void Audio::setMusicVolume(int percent)
{
    mMusicVolume = std::clamp(percent, 0, kFullVolume);
    saveProfile();

    // From 20 to 50 a playing track only changes its gain to 0.5; from 0 to 50 there is no id, so
    // the remembered name is started.
    if (mMusicVolume == 0)
        silenceMusic();
    else if (mMusicId != audio::kNoSound)
        audio::setVolume(mMusicId, gain(mMusicVolume));
    else if (!mMusicName.empty())
        mMusicId = audio::play(mMusicName, false, gain(mMusicVolume));
}

void Audio::saveProfile() const
{
    const VolumeRecord record{mMusicVolume, mSoundVolume};
    Zorv::Save(kRecordName, &record, sizeof record);
}

void Audio::forgetEffect(int id)
{
    // An id that is already gone is ignored, so stop and the finish callback may both report the
    // same effect.
    if (const auto found = std::ranges::find(mEffects, id); found != mEffects.end())
        mEffects.erase(found);
}

void Audio::silenceMusic()
{
    audio::stop(mMusicId);
    mMusicId = audio::kNoSound;
}

void playPressSound()
{
    Audio::getInstance()->play("sound_press_1.mp3");
}

std::function<void()> withPressSound(std::function<void()> action)
{
    return [action = std::move(action)] {
        playPressSound();
        if (action)
            action();
    };
}

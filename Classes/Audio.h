/// The game's sound effects and its one music track, with the two volumes that the player sets. Main thread only.
#pragma once

#include "velk/PerRun.h"

#include <deque>
#include <functional>
#include <string>

class Audio {
public:
    static Audio* getInstance();

    /// Returns the effect's id, or -1 when it could not start.
    int play(const std::string& name, bool loop = false);
    void stop(unsigned int id);
    /// The music goes on.
    void stopAllEffects();

    /// Loops from the beginning. While the music volume is 0 the track is only remembered.
    void playMusic(const std::string& name);
    void stopMusic();

    /// Effects and music alike.
    void pause();
    void resume();

    /// Volumes are percentages. The setters save them.
    int getSoundVolume() const { return mSoundVolume; }
    int getMusicVolume() const { return mMusicVolume; }
    void setSoundVolume(int percent);
    /// Raising it from 0 plays the remembered track, once.
    void setMusicVolume(int percent);
    void saveProfile() const;

private:
    friend class velk::RunSingleton<Audio>;
    Audio();

    void forgetEffect(int id);
    void silenceMusic();

    std::string mMusicName;
    int mSoundVolume = 60;
    int mMusicVolume = 20;
    std::deque<int> mEffects;
    int mMusicId = -1;
};

/// The click of a dialog's button.
void playPressSound();
/// A button callback that clicks, then runs `action` unless that is empty.
std::function<void()> withPressSound(std::function<void()> action);

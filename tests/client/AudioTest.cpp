/*
 * Checks the audio player through the engine's list of what is sounding, and the sound dialog
 * through its sliders and the saved record. Volumes are set as percentages and read back as
 * fractions from 0 to 1.
 */
#include "Audio.h"

#include "Menu/MenuSound.h"
#include "engine/Slider.h"
#include "shared/android/SaveRecord.h"
#include "support/SceneFixture.h"

using namespace testing;
using engine::audio::Sounding;
using engine::audio::sounding;

namespace {

constexpr const char* kRecord = "SOUND_SETTING_xx";
constexpr const char* kEffect = "sound_press_1.mp3";
constexpr const char* kTrack = "sound_coin.mp3";

auto Plays(const char* file, bool loop, float volume)
{
    return AllOf(Field(&Sounding::file, file), Field(&Sounding::loop, loop), Field(&Sounding::volume, FloatEq(volume)));
}

using AudioTest = SceneFixture;

} // namespace

TEST_F(AudioTest, EffectsFollowTheirVolumeAndStopWithoutTheMusic)
{
    Audio& audio = *Audio::getInstance();
    audio.playMusic(kTrack);
    const int first = audio.play(kEffect, true);
    audio.play(kEffect, true);
    // Two effects play from the same file, so stopping by the returned number must end one of them
    // and leave the other.
    audio.stop(unsigned(first));
    EXPECT_THAT(sounding(), ElementsAre(Plays(kTrack, true, 0.2f), Plays(kEffect, true, 0.6f)));

    // The new volume must reach an effect that is already playing and leave the music as it was.
    audio.setSoundVolume(35);
    EXPECT_THAT(sounding(), ElementsAre(Plays(kTrack, true, 0.2f), Plays(kEffect, true, 0.35f)));
    audio.stopAllEffects();
    EXPECT_THAT(sounds(), ElementsAre(kTrack));
}

TEST_F(AudioTest, MutedMusicIsRememberedUntilItIsStopped)
{
    Audio& audio = *Audio::getInstance();
    audio.playMusic(kEffect);
    // A volume below zero acts as mute. A track asked for while muted is silent but remembered,
    // and the one before it is dropped.
    audio.setMusicVolume(-5);
    audio.playMusic(kTrack);
    EXPECT_THAT(sounds(), IsEmpty());

    // Volumes above 100 are held at full, so the remembered track sounds at 1.
    audio.setMusicVolume(150);
    EXPECT_THAT(sounding(), ElementsAre(Plays(kTrack, false, 1)));
    audio.stopMusic();
    // Stopping also forgets the track, so turning the volume up must not bring it back.
    audio.setMusicVolume(50);
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(AudioTest, TheDialogShowsTheSavedVolumesAndSavesAChange)
{
    int32_t musicThenSound[] = {10, 90};
    Zorv::Save(kRecord, musicThenSound, sizeof musicThenSound);
    show(new MenuSound);
    wait(0.5f);

    const auto sliders = shown<engine::Slider>();
    // The dialog lists the sound slider first, the reverse of the record, so sliders[1] is the
    // music.
    ASSERT_THAT(sliders, ElementsAre(Property(&engine::Slider::percent, 90), Property(&engine::Slider::percent, 10)));
    // A tap in the middle sets 50, and the record must change at once while the sound stays at 90.
    tap(sliders[1]->worldBox().centre());
    ASSERT_TRUE(Zorv::Load(kRecord, musicThenSound, sizeof musicThenSound));
    EXPECT_THAT(musicThenSound, ElementsAre(50, 90));
}

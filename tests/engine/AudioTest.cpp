/*
 * Checks that sounds start, pause, stop and report their end in step with game time, not with the
 * device. The Sounds tests run twice, with SDL's dummy driver and with a driver name that cannot
 * be opened, and expect the same events. The fixture's play() attaches a callback that notes a
 * word, so the events show which sounds ended and in what order.
 */
#include "support/MediaTest.h"

#include <fcntl.h>
#include <unistd.h>

using namespace engine;
using audio::Sounding;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

/// Silent frames of 1152 samples at 48 kHz and 64 kbit/s.
std::string silence(double seconds)
{
    // One frame lasts 1152 / 48000 = 0.024 seconds, and 64 kbit/s make that 1536 bits, or 192
    // bytes, header included.
    std::string frame(192, '\0');
    frame.replace(0, 4, "\xFF\xFB\x54\xC0");
    std::string file;
    // One second gives 41.67, rounded to 42 frames, so that file lasts 1.008 seconds.
    for (long i = std::lround(seconds * 48000 / 1152); i > 0; --i)
        file += frame;
    return file;
}

/// Every behaviour holds both without a device and with one.
class Sounds : public MediaTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        assets.write("second.mp3", silence(1));
        assets.write("tune.mp3", silence(20));
        setenv("SDL_AUDIODRIVER", GetParam() ? "dummy" : "none-such", 1);
        ASSERT_EQ(audio::openDevice(), GetParam());
    }

    audio::SoundId play(const std::string& file, const std::string& word, bool loop = false)
    {
        const audio::SoundId id = audio::play(file, loop);
        audio::setFinishCallback(id, [this, word, id](audio::SoundId finished) {
            EXPECT_EQ(finished, id);
            events.push_back(word);
        });
        return id;
    }
};

INSTANTIATE_TEST_SUITE_P(Device, Sounds, testing::Bool());

TEST_P(Sounds, FinishOnGameTimeUnlessLoopedOrStopped)
{
    EXPECT_NE(play("second.mp3", "short"), audio::kNoSound);
    play("tune.mp3", "long");
    const auto looped = play("second.mp3", "looped", true);
    audio::stop(play("second.mp3", "stopped"));

    wait(0.9f);
    EXPECT_THAT(events, IsEmpty());
    wait(0.2f);
    EXPECT_THAT(events, ElementsAre("short"));
    frame(19);
    EXPECT_THAT(events, ElementsAre("short", "long"));
    EXPECT_THAT(audio::sounding(), ElementsAre(Field(&Sounding::id, looped)));
}

TEST_P(Sounds, PauseHoldsOnlyThoseThatHaveStarted)
{
    play("second.mp3", "held");
    wait(0.5f);
    audio::pauseAll();
    play("second.mp3", "later");
    wait(2);
    EXPECT_THAT(events, ElementsAre("later"));
    audio::resumeAll();
    // About half a second was left of "held", so 0.6 is enough once it goes on.
    wait(0.6f);
    EXPECT_THAT(events, ElementsAre("later", "held"));
}

TEST_P(Sounds, StaleIdsAreIgnored)
{
    const auto stale = audio::play("tune.mp3");
    audio::stop(stale);
    const auto live = audio::play("tune.mp3", true, 0.5f);
    for (const audio::SoundId id : {stale, 0, audio::kNoSound, 99}) {
        audio::setVolume(id, 0);
        audio::stop(id);
    }
    EXPECT_THAT(audio::sounding(), ElementsAre(Field(&Sounding::volume, 0.5f)));
    audio::setVolume(live, 7);
    EXPECT_THAT(audio::sounding(), ElementsAre(Field(&Sounding::volume, 1)));
}

TEST_P(Sounds, ACallbackMayStopPlayAndThrow)
{
    const auto first = audio::play("second.mp3");
    const auto second = play("second.mp3", "second");
    play("second.mp3", "third");
    // All three end in the same frame. Stopping "second" keeps its callback from running, "next"
    // starts but ends only in the following frame, and the exception is reported without losing
    // "third".
    audio::setFinishCallback(first, [&](audio::SoundId) {
        audio::stop(second);
        play("second.mp3", "next");
        throw std::runtime_error("oops");
    });
    frame(5);
    expectFaultAbout("oops");
    EXPECT_THAT(events, ElementsAre("third"));
    frame(5);
    EXPECT_THAT(events, ElementsAre("third", "next"));
}

TEST_P(Sounds, OneTooManyIsRefusedWithoutAFault)
{
    static_assert(audio::kMostSounds > 32);
    for (size_t i = 0; i < audio::kMostSounds; ++i)
        ASSERT_GT(audio::play("second.mp3"), 0);
    EXPECT_EQ(audio::play("second.mp3"), audio::kNoSound);
    // Longer than the file, so every place is free again.
    frame(2);
    EXPECT_GT(audio::play("second.mp3"), 0);
}

TEST_P(Sounds, ABadFileIsReportedAndNotRemembered)
{
    EXPECT_EQ(audio::play("late.mp3"), audio::kNoSound);
    expectFaultAbout("late.mp3");

    // The length is given because the header holds zero bytes. Its last byte, 5, is the size of
    // "title", which has to be skipped to find the first frame.
    const std::string tag = std::string("ID3\3\0\0\0\0\0\5", 10) + "title";
    // The cut file ends inside its sixth frame, as 5 * 192 = 960, and the last tag ends inside its
    // title.
    for (const std::string& bytes : {std::string(), std::string(999, '\xFF'), std::string("RIFF....WAVE"),
                                     silence(1).substr(0, 1000), tag, tag.substr(0, 12)}) {
        assets.write("late.mp3", bytes);
        EXPECT_EQ(audio::play("late.mp3"), audio::kNoSound);
        expectFaultAbout("late.mp3");
    }

    assets.write("late.mp3", tag + silence(1));
    EXPECT_GT(audio::play("late.mp3"), 0);
}

} // namespace

TEST(SoundDevice, NoneToOpenWritesNothingToStandardError)
{
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-card", 1);
    const TempFolder folder;
    const std::string errors = folder.path("errors");
    // Standard error is swapped at the descriptor, so output from C libraries is caught as well.
    // It is put back before the checks, but only after shutDown() has had its chance to write.
    const int saved = dup(STDERR_FILENO);
    const int file = open(errors.c_str(), O_WRONLY | O_CREAT, 0600);
    dup2(file, STDERR_FILENO);
    const bool opened = audio::openDevice();
    audio::shutDown();
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(file);
    unsetenv("AUDIODEV");

    EXPECT_FALSE(opened);
    EXPECT_EQ(files::read(errors), "");
}

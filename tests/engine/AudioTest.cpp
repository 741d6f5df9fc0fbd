#include "engine/audio/AudioSource.h"
#include "engine/audio/OutputRest.h"
#include "engine/io/Resources.h"
#include "engine/scene/World.h"
#include "support/TestRun.h"

#include <AL/alc.h>
#include <AL/alext.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

namespace Engine
{
namespace
{

using namespace std::chrono_literals;
using namespace testing;

struct Rest : Test
{
    Testing::LaunchedRun run;
    AudioSource& source = Scenes().Create<AudioSource>("source");
    const std::vector<std::string>& told = run.Speaker->Told;

    // What the device has been told since the mark.
    std::vector<std::string> Since(std::size_t mark) const { return {told.begin() + mark, told.end()}; }
};

// A one-shot is over once its clip has played.
TEST_F(Rest, TheOutputRestsAQuietSpellAfterTheLastSoundAndWakesBeforeTheNext)
{
    const AudioClip card = Testing::SilentClip("card.wav", 0.2);
    source.PlayOneShot(card);
    run.RunFor(0.2s + OutputRest::QuietSpell - 0.1s);
    EXPECT_THAT(told, ElementsAre("play card.wav", "end card.wav"));
    run.RunFor(0.2s);
    EXPECT_THAT(told, ElementsAre("play card.wav", "end card.wav", "rest"));

    run.RunFor(10s);
    source.PlayOneShot(card);
    EXPECT_THAT(Since(3), ElementsAre("wake", "play card.wav"));
    run.RunFor(0.3s + OutputRest::QuietSpell + 0.1s);
    EXPECT_THAT(Since(3), ElementsAre("wake", "play card.wav", "end card.wav", "rest"));
}

TEST_F(Rest, TheOutputNeverRestsWhileASoundPlays)
{
    auto& music = Scenes().Create<AudioSource>("music");
    music.Clip = Testing::SilentClip("music.wav", 1);
    music.Loop = true;
    music.Play();
    source.PlayOneShot(Testing::SilentClip("card.wav", 0.2));
    run.RunFor(OutputRest::QuietSpell * 3);
    EXPECT_THAT(told, ElementsAre("play music.wav", "play card.wav", "end card.wav"));

    // A sound that begins within the spell starts it again from its own end.
    music.Stop();
    run.RunFor(OutputRest::QuietSpell - 0.5s);
    source.PlayOneShot(Testing::SilentClip("long.wav", 1));
    run.RunFor(1.1s + OutputRest::QuietSpell - 0.1s);
    EXPECT_THAT(Since(3), ElementsAre("end music.wav", "play long.wav", "end long.wav"));
    run.RunFor(0.2s);
    EXPECT_THAT(Since(3), ElementsAre("end music.wav", "play long.wav", "end long.wav", "rest"));
}

// A paused sound sounds nothing, and the output wakes before it goes on.
TEST_F(Rest, APausedSoundLetsTheOutputRest)
{
    source.Clip = Testing::SilentClip("music.wav", 1);
    source.Loop = true;
    source.Play();
    run.Step();
    source.SetPaused(true);
    run.RunFor(OutputRest::QuietSpell + 0.1s);
    EXPECT_THAT(told, ElementsAre("play music.wav", "rest"));

    source.SetPaused(false);
    run.Step();
    EXPECT_THAT(told, ElementsAre("play music.wav", "rest", "wake"));
    run.RunFor(OutputRest::QuietSpell * 2);
    EXPECT_THAT(told, ElementsAre("play music.wav", "rest", "wake"));
}

// A phone's app in the background holds no audio stream, and its frames, which end the voices, have stopped.
TEST_F(Rest, ThePausedAppLetsTheOutputRestAtOnce)
{
    source.Clip = Testing::SilentClip("music.wav", 1);
    source.Loop = true;
    source.Play();
    run.Step();
    Runtime::Current().SetPaused(true);
    EXPECT_THAT(told, ElementsAre("play music.wav", "rest"));
    Runtime::Current().SetPaused(false);
    EXPECT_THAT(told, ElementsAre("play music.wav", "rest", "wake"));

    source.Stop();
    run.Step();
    Runtime::Current().SetPaused(true);
    Runtime::Current().SetPaused(false);
    run.RunFor(OutputRest::QuietSpell * 2);
    EXPECT_THAT(Since(3), ElementsAre("end music.wav", "rest"));
}

// The paused device has moved no sound on, and neither has the app: a sound plays its rest after the pause.
TEST_F(Rest, ASoundThatPlaysWhenTheAppPausesPlaysItsRestAfterwards)
{
    source.Clip = Testing::SilentClip("canasta.wav", 1.2);
    source.Play();
    run.RunFor(0.3s);
    source.PlayOneShot(Testing::SilentClip("card.wav", 0.15));
    run.RunFor(0.05s);
    Runtime::Current().SetPaused(true);
    run.Clock->Advance(3s);
    Runtime::Current().SetPaused(false);
    run.Step();
    EXPECT_NEAR(source.GetTime(), 0.35 + 1.0 / 60, 1e-4);
    EXPECT_THAT(told, ElementsAre("play canasta.wav", "play card.wav", "rest", "wake"));

    // Each is over once its clip has played.
    const std::pair<std::chrono::milliseconds, std::vector<std::string>> ends[] = {
        {50ms, {}},
        {100ms, {"end card.wav"}},
        {650ms, {"end card.wav"}},
        {100ms, {"end card.wav", "end canasta.wav"}},
    };
    for (const auto& [time, ended] : ends)
    {
        run.RunFor(time);
        EXPECT_THAT(Since(4), ElementsAreArray(ended)) << "after " << time.count() << " ms more";
    }
}

struct Ending : Rest
{
    // As at a restore, or on a slow device: the frame in which a sound begins comes long after the one before it.
    void BeginInALongFrame(Action begin)
    {
        Runtime::Current().Post(std::move(begin));
        run.Clock->Advance(400ms);
        run.Step();
    }
};

// The long frame had gone by before the sound began, and holds none of it.
TEST_F(Ending, ASoundThatBeginsInALongFramePlaysItsWholeClip)
{
    const AudioClip canasta = Testing::SilentClip("canasta.wav", 1.2);
    const struct
    {
        std::string sound;
        Action begin;
        Duration delay;
    } starts[] = {
        {"a one-shot", [&] { source.PlayOneShot(canasta); }, {}},
        {"the source's clip", [&] { source.Clip = canasta, source.Play(); }, {}},
        {"the source's clip after a delay", [&] { source.Clip = canasta, source.Play(0.3f); }, 300ms},
    };
    for (const auto& [sound, begin, delay] : starts)
    {
        const std::size_t mark = told.size();
        BeginInALongFrame(begin);
        run.RunFor(delay + 1.15s);
        EXPECT_THAT(Since(mark), ElementsAre("play canasta.wav")) << sound;
        run.RunFor(100ms);
        EXPECT_THAT(Since(mark), ElementsAre("play canasta.wav", "end canasta.wav")) << sound;
    }
}

// The sound begins from its start in the frame that ends its delay, however far past the delay that frame went.
TEST_F(Ending, ASoundWhoseDelayALongFrameEndsPlaysItsWholeClip)
{
    source.Clip = Testing::SilentClip("canasta.wav", 1.2);
    source.Play(0.3f);
    run.Clock->Advance(400ms);
    run.Step();
    EXPECT_THAT(told, ElementsAre("play canasta.wav"));
    run.RunFor(1.15s);
    EXPECT_THAT(told, ElementsAre("play canasta.wav"));
    run.RunFor(100ms);
    EXPECT_THAT(told, ElementsAre("play canasta.wav", "end canasta.wav"));
}

// A busy machine's device may mix behind the frames, and it plays each sound to its end all the same.
TEST_F(Ending, ASoundLastsUntilTheDeviceHasPlayedItsClip)
{
    run.Speaker->PlayedOut.emplace();
    source.PlayOneShot(Testing::SilentClip("card.wav", 0.15));
    source.Clip = Testing::SilentClip("canasta.wav", 1.2);
    source.Play();
    run.RunFor(2s);
    EXPECT_THAT(told, ElementsAre("play card.wav", "play canasta.wav"));
    EXPECT_TRUE(source.IsPlaying());

    run.Speaker->PlayedOut->insert("card.wav");
    run.Step();
    EXPECT_THAT(told, ElementsAre("play card.wav", "play canasta.wav", "end card.wav"));
    run.Speaker->PlayedOut->insert("canasta.wav");
    run.Step();
    EXPECT_FALSE(source.IsPlaying());
}

// The null device mixes on a clock of its own, in real time, for as long as it runs: a device that rests stands still.
TEST(OpenAlOutput, ARestingDeviceMixesNothingUntilItWakes)
{
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    Testing::LaunchedRun run;
    const std::shared_ptr<IAudioOutput> output = CreateOpenAlOutput();
    const std::unique_ptr<IVoice> voice = output->Play(Testing::SilentClip("card.wav", 0.2), {});
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = context ? alcGetContextsDevice(context) : nullptr;
    if (!voice || !device)
        GTEST_SKIP() << "There is no sound device.";
    const auto readClock = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device, "alcGetInteger64vSOFT"));
    if (!readClock || !alcIsExtensionPresent(device, "ALC_SOFT_device_clock") ||
        !alcIsExtensionPresent(device, "ALC_SOFT_pause_device"))
        GTEST_SKIP() << "The device can neither rest nor tell its clock.";

    const auto clock = [&] {
        ALCint64SOFT nanoseconds = 0;
        readClock(device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
        return nanoseconds;
    };
    const auto movesWithin = [&](std::chrono::milliseconds time) {
        const ALCint64SOFT start = clock();
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;)
        {
            std::this_thread::sleep_for(5ms);
            if (clock() != start)
                return true;
        }
        return false;
    };
    // A loaded machine may be slow to mix, but a device that rests never moves.
    EXPECT_TRUE(movesWithin(10s));
    output->Rest();
    EXPECT_FALSE(movesWithin(300ms));
    output->Wake();
    EXPECT_TRUE(movesWithin(10s));
}

// The null device mixes in real time: a clip that does not loop is played out after its length, and one that loops
// never is.
TEST(OpenAlOutput, AVoiceTellsWhenTheMixerHasPlayedItsClip)
{
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    Testing::LaunchedRun run;
    const std::shared_ptr<IAudioOutput> output = CreateOpenAlOutput();
    const std::unique_ptr<IVoice> card = output->Play(Testing::SilentClip("card.wav", 0.2), {});
    const std::unique_ptr<IVoice> music = output->Play(Testing::SilentClip("music.wav", 0.2), {.loop = true});
    if (!card || !music)
        GTEST_SKIP() << "There is no sound device.";
    EXPECT_EQ(card->HasPlayedOut(), false);

    const auto end = std::chrono::steady_clock::now() + 10s;
    while (card->HasPlayedOut() != true && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(card->HasPlayedOut(), true);
    EXPECT_EQ(music->HasPlayedOut(), false);
}

} // namespace
} // namespace Engine

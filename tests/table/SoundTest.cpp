/*
 * Plays effects and music through a sound manager and judges them by what the run's speaker has
 * recorded. Time moves only when a test runs frames or advances the clock, so delays, fades and
 * cool-downs are checked at chosen moments. The manager created first is the shared instance that
 * the free play functions use, until a new launch replaces it. Timed sounds borrow sources from a
 * pool, so several cases check when a source is given back and who gets it next.
 */
#include "engine/scene/World.h"
#include "support/Fakes.h"
#include "support/TestRun.h"
#include "table/sound/SoundManager.h"

#include <gmock/gmock.h>

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace std::chrono_literals;
using namespace testing;

// Members are initialised in the order of their declaration, and that order matters here. The run
// must exist before a manager can be created in its scene, and flipSwitch must be constructed
// before the manager hands it a callback, or its own construction would wipe that callback.
struct Sound : Test
{
    Testing::LaunchedRun run;
    std::function<void(bool)> flipSwitch;
    SoundManager& sound = CreateManager();

    // The settings entry is a pair of functions: one answers with the stored switch, the other
    // receives the manager's callback and keeps it in flipSwitch, so that a test can play the part
    // of the settings screen. A later manager that subscribed as well would take the first one's
    // place there.
    SoundManager& CreateManager(bool storedSwitch = true)
    {
        return Scenes().Create<SoundManager>(
            "Sound", SoundManager::Options{.settingsSFXEntry{[=] { return storedSwitch; },
                                                             [this](auto callback) { flipSwitch = callback; }},
                                           .tracks{Clips::Button, Clips::Undo}});
    }

    std::vector<std::string> Heard() const
    {
        std::vector<std::string> clips;
        for (const auto& played : run.Speaker->Played)
            clips.push_back(played.clip);
        return clips;
    }
};

TEST_F(Sound, EveryClipIsThereAndShort)
{
    std::vector clips{Clips::Button,        Clips::CanastaMade,      Clips::Message, Clips::Win,
                      Clips::Lose,          Clips::NewGame,          Clips::Undo,    Clips::TutorialIntro,
                      Clips::TutorialOutro, Clips::TutorialFirstMeld};
    clips.insert(clips.end(), Clips::Cards.begin(), Clips::Cards.end());
    for (const AudioClip& clip : clips)
        EXPECT_THAT(clip.GetLength(), AllOf(Gt(0.03f), Lt(2.5f))) << clip.GetPath();
}

TEST_F(Sound, TheSwitchSilencesTheEffectsEvenAfterASecondManagerHasCome)
{
    const SoundManager& second = CreateManager();
    EXPECT_EQ(second.GetObject().GetName(), "Disabled Sound Manager");
    EXPECT_EQ(SoundManager::Instance(), &sound);

    flipSwitch(false);
    bool ended = false;
    PlayButtonSound();
    PlayCardSound();
    sound.PlaySingle3D(Clips::Win, {}, 1, 1, 1);
    // The end is still reported when the sound is muted, so whoever waits for it is not left
    // hanging.
    sound.PlaySingle(Clips::Message, [&] { ended = true; });
    run.RunFor(2s);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_TRUE(ended);

    // These two calls bypass the switch. With the mixer still at 0 dB they are heard, which shows
    // that the switch holds back single plays and does not turn the SFX group down.
    sound.PlaySingleRaw(Clips::Win);
    sound.PlaySingle(CustomAudioClip{Clips::Lose}, false);
    EXPECT_THAT(Heard(), ElementsAre(Clips::Win.GetPath(), Clips::Lose.GetPath()));
    EXPECT_EQ(Mixer().GetLevel("SFX"), 0);
}

TEST_F(Sound, AStoredSwitchCountsFromTheStart)
{
    // The new launch removes the fixture's manager; otherwise the next one would be disabled as a
    // second. From here on the sound member must not be used.
    run.Launch();
    CreateManager(false);
    PlayButtonSound();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sound, ThePitchShiftIsCappedAndAlwaysIncludesNoShift)
{
    // The shift is added to a pitch of 1, capped at 0.5 either way, and its range is stretched to
    // include 0. So -2 to 2 becomes 0.5 to 1.5, and 0.2 to 0.4 becomes 1.0 to 1.4.
    for (const auto& [low, high, lowest, highest] : {std::array{-2.0f, 2.0f, 0.5f, 1.5f}, {0.2f, 0.4f, 1.0f, 1.4f}})
    {
        std::vector<float> pitches;
        // Enough draws to come near both ends: if they spread evenly over a range 1 wide, all 200
        // miss the last 0.05 with a chance of 0.95^200, about 0.004 percent.
        for (int i = 0; i < 200; ++i)
        {
            sound.PlaySingle(Clips::Button, low, high);
            pitches.push_back(run.Speaker->Played.back().settings.pitch);
        }
        EXPECT_THAT(std::ranges::min(pitches), AllOf(Ge(lowest), Lt(lowest + 0.05f)));
        EXPECT_THAT(std::ranges::max(pitches), AllOf(Le(highest), Gt(highest - 0.05f)));
    }
}

TEST_F(Sound, TheMixerFollowsTheVolumeInDecibels)
{
    sound.SetSfxVolume(0.5f);
    // 20 x log10(0.5) = -6.02. Zero has no logarithm, so silence gets the fixed floor of -80.
    EXPECT_NEAR(Mixer().GetLevel("SFX"), -6.02f, 0.01f);
    sound.SetSfxVolume(0);
    EXPECT_EQ(Mixer().GetLevel("SFX"), -80);
}

TEST_F(Sound, ACoolDownSwallowsTheSecondPlay)
{
    CustomAudioClip clip{.audioClip = Clips::Button, .playCoolDown = 1};
    // The plays come at 1.1, 1.6 and 2.2 s. The second is 0.5 s after the first and is swallowed;
    // the third is 1.1 s after the first and is heard, so a swallowed play must not restart the
    // cool-down.
    for (const Duration wait : {1.1s, 0.5s, 0.6s})
    {
        run.RunFor(wait);
        clip.Play();
    }
    EXPECT_THAT(Heard(), SizeIs(2));
}

TEST_F(Sound, AStoppedSourceIsPooledOnceAndItsNextUserIsNotCutOff)
{
    AudioSource& first = sound.PlayTimeline(Clips::Win, true, 1, true, 0.2f, true);
    sound.StopSource(first);
    // Stopping twice must not pool the source twice, or second and third would share it.
    sound.StopSource(first);

    AudioSource& second = sound.PlayTimeline(Clips::Win, true, true);
    AudioSource& third = sound.PlayTimeline(Clips::Win, true, 1, true, 0.2f, true);
    EXPECT_EQ(&second, &first);
    EXPECT_NE(&third, &first);
    // Long enough for the stop planned for the first use, 1 s and a fade of 0.2 s, to come due. It
    // must not hit the source's new user, while third ends by its own plan.
    run.RunFor(2s);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FALSE(third.IsPlaying());
}

// The app's pause holds a pooled sound and the wait for its end alike, so the sound goes on after the restore.
TEST_F(Sound, APooledSoundWaitsForItsStopInTheFramesTime)
{
    for (const float fade : {0.0f, 0.2f})
    {
        AudioSource& source = sound.PlayTimeline(Clips::Win, true, 1, fade > 0, fade, true);
        run.RunFor(0.5s);
        Runtime::Current().SetPaused(true);
        // Five seconds pass without a frame. If they counted, the 1 s sound would be over at the
        // restore.
        run.Clock->Advance(5s);
        Runtime::Current().SetPaused(false);
        // Played time is now 0.9 s plus the fade, just short of the end; the next 0.2 s go past
        // it.
        run.RunFor(0.4s + fade * 1s);
        EXPECT_TRUE(source.IsPlaying()) << "with a fade of " << fade << " s";
        run.RunFor(0.2s);
        EXPECT_FALSE(source.IsPlaying()) << "with a fade of " << fade << " s";
    }
}

// A pooled sound is stopped once its clip, or the time it is given, has played: at whatever pitch, and however far the
// frame that ends its delay (long, as at a restore or on a slow device) went past it, as the source itself counts.
TEST_F(Sound, APooledSoundIsStoppedOnlyOnceItHasPlayed)
{
    const AudioClip shortClip = Testing::SilentClip("short.wav", 0.07);
    const CustomAudioClip delayed{.audioClip = shortClip, .delay = 0.02f};
    const struct
    {
        std::string sound;
        Engine::Action begin;
        // A first frame of 100 ms overshoots the 20 ms delay by 80 ms, more than the 70 ms that
        // the sound lasts. Counting from the moment the delay was due would stop the sound before
        // it was heard.
        Duration firstFrame;
        Duration length;
    } cases[] = {
        {"at half pitch", [&] { sound.PlaySingle3D(Testing::SilentClip("long.wav", 0.5), {}, 1, 0.5f, 0.5f); }, 16ms,
         1s},
        {"a clip after a delay", [&] { sound.PlaySingle(delayed, false); }, 100ms, 70ms},
        {"a looping clip for a while after a delay", [&] { sound.PlayTimeline(delayed, true, 0.07f, false, 0, true); },
         100ms, 70ms},
    };
    const auto ended = [&] {
        return std::ranges::count_if(run.Speaker->Told,
                                     [](const std::string& told) { return told.starts_with("end "); });
    };
    for (const auto& [name, begin, firstFrame, length] : cases)
    {
        const auto before = ended();
        begin();
        run.Clock->Advance(firstFrame);
        run.Step();
        // The end is bracketed from 30 ms before to about 30 ms after, which leaves room for whole
        // frames.
        run.RunFor(length - 30ms);
        EXPECT_EQ(ended(), before) << name;
        run.RunFor(60ms);
        EXPECT_EQ(ended(), before + 1) << name;
    }
}

TEST_F(Sound, TheShufflePlaysEachEntryBeforeItRepeatsOne)
{
    // Entries count, not clips: Button is listed twice, so a cycle is three plays with Undo in
    // exactly one of them.
    sound.Music().PlayTrack({Clips::Button, Clips::Button, Clips::Undo});
    ASSERT_TRUE(run.RunUntil([&] { return Heard().size() == 6; }));
    const auto heard = Heard();
    for (const auto cycle : {heard.begin(), heard.begin() + 3})
        EXPECT_EQ(std::count(cycle, cycle + 3, Clips::Undo.GetPath()), 1);
}

TEST_F(Sound, ACrossFadeHandsOverToTheOtherSource)
{
    MusicPlayer& music = sound.Music();
    music.SetTrackVolume(0.8f);
    music.PlayTrack(0);
    const AudioSource& before = music.TrackSource();
    music.CrossFadeToTrack(0);
    run.RunFor(1s);
    // The two sources swap roles, even when the fade leads to the same track. The track volume of
    // 0.8 does not show in the source's own volume, which ends at 1.
    EXPECT_EQ(&music.SupportTrackSource(), &before);
    EXPECT_EQ(before.Volume, 0);
    EXPECT_EQ(music.TrackSource().Volume, 1);
}

} // namespace
} // namespace Canasta

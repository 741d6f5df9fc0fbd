#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Engine
{

/// An open device mixes silence for as long as it runs, which a phone pays for in battery while the table waits. So
/// once no voice has sounded for a quiet spell the output rests, and it wakes before the next voice begins, so that
/// no sound's start is cut. A paused voice is not sounding. While the app is paused nothing sounds, and the output
/// rests at once.
class OutputRest final : public Object
{
public:
    static constexpr Duration QuietSpell = std::chrono::seconds(2);

    OutputRest();

    /// Null when the clip cannot be played.
    std::unique_ptr<IVoice> Play(IAudioOutput& output, const AudioClip& clip, const VoiceSettings& settings);

private:
    class CountedVoice;

    /// A voice sounds, or has stopped sounding.
    void Begin();
    void End();
    void Wake();
    void RestWhenQuiet();
    void RestNow();
    void FollowApp(bool paused);

    IAudioOutput* _output = nullptr;
    int _sounding = 0;
    bool _resting = false;
    RoutineHandle _restAfterQuietSpell;
};

} // namespace Engine

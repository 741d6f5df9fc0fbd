/*
 * Counts the voices that are sounding and lets the output rest once none has sounded for a quiet
 * spell. Each voice is wrapped so that pausing, resuming or destroying it adjusts the count, and a
 * new or resumed sound wakes the output first. Pausing the app rests the output at once, whatever
 * the count.
 */
#include "engine/audio/OutputRest.h"

#include "engine/Runtime.h"

namespace Engine
{

class OutputRest::CountedVoice final : public IVoice
{
public:
    // Play has already counted a voice that starts out sounding, so the constructor only records
    // the fact.
    CountedVoice(OutputRest& rest, std::unique_ptr<IVoice> voice, bool sounding)
        : _rest(&rest), _voice(std::move(voice)), _sounding(sounding)
    {
    }
    CountedVoice(const CountedVoice&) = delete;

    ~CountedVoice() override
    {
        // A paused voice has already left the count, and must not be taken off twice.
        if (_sounding && _rest)
            _rest->End();
    }

    // A voice that goes on wakes the output before the device hears of it.
    void Apply(const VoiceSettings& settings) override
    {
        const bool sounding = !settings.paused;
        if (_rest && std::exchange(_sounding, sounding) != sounding)
            sounding ? _rest->Begin() : _rest->End();
        _voice->Apply(settings);
    }

    std::optional<bool> HasPlayedOut() const override { return _voice->HasPlayedOut(); }

private:
    Handle<OutputRest> _rest;
    std::unique_ptr<IVoice> _voice;
    bool _sounding;
};

OutputRest::OutputRest()
{
    Runtime::Current().OnPauseChanged.Subscribe(*this, &OutputRest::FollowApp);
}

std::unique_ptr<IVoice> OutputRest::Play(IAudioOutput& output, const AudioClip& clip, const VoiceSettings& settings)
{
    _output = &output;
    Wake();
    std::unique_ptr<IVoice> voice = output.Play(clip, settings);
    // A voice that failed or starts paused is not counted, but Wake has cancelled the pending
    // rest, so the spell must start again.
    if (!voice || settings.paused)
        RestWhenQuiet();
    else
        ++_sounding;
    return voice ? std::make_unique<CountedVoice>(*this, std::move(voice), !settings.paused) : nullptr;
}

void OutputRest::Begin()
{
    Wake();
    ++_sounding;
}

void OutputRest::End()
{
    --_sounding;
    RestWhenQuiet();
}

void OutputRest::Wake()
{
    _restAfterQuietSpell.Stop();
    // Resting is only ever set once there is an output, so the pointer is not null here.
    if (std::exchange(_resting, false))
        _output->Wake();
}

void OutputRest::RestWhenQuiet()
{
    if (_sounding > 0)
        return;
    // Each new quiet moment starts the full spell over.
    _restAfterQuietSpell.Stop();
    _restAfterQuietSpell = After(*this, QuietSpell, [this] { RestNow(); });
}

void OutputRest::RestNow()
{
    _restAfterQuietSpell.Stop();
    if (_output && !std::exchange(_resting, true))
        _output->Rest();
}

// The frames stop while the app is paused, and with them the voices' ends and the spell.
void OutputRest::FollowApp(bool paused)
{
    // On return, only voices still counted wake the output; otherwise it rests until the next
    // sound.
    if (paused)
        RestNow();
    else if (_sounding > 0)
        Wake();
}

} // namespace Engine

/*
 * Keeps a list of sounds for each source and moves them on once per frame, handing the current
 * settings to the device's voices. Play and PlayOneShot add a sound, and Voice starts it once its
 * position reaches 0. LateUpdate then drops what has ended, advances the rest and applies the
 * settings again. A sound with a fixed pitch is a one-shot, and one without is the clip that the
 * source controls.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Runtime.h"
#include "engine/audio/OutputRest.h"
#include "engine/time/FrameTime.h"

#include <cmath>

namespace Engine
{
namespace
{

IAudioOutput* Output()
{
    return Runtime::Current().GetEnvironment().audio.get();
}

} // namespace

float AudioMixer::GetLevel(const std::string& group) const
{
    const auto found = _levels.find(group);
    return found == _levels.end() ? 0 : found->second;
}

float AudioMixer::GetGain(const std::string& group) const
{
    const float level = GetLevel(group);
    // Decibels become a linear factor: 0 gives 1 and -20 gives 0.1. A group with no level set
    // counts as 0 dB, hence full gain.
    return level <= Silence ? 0 : std::pow(10.0f, level / 20);
}

AudioMixer& Mixer()
{
    return PerRun<AudioMixer>();
}

void ResetAudio()
{
    if (IAudioOutput* output = Output())
        output->Reset();
}

void AudioSource::Play(float delaySeconds)
{
    // Only the controlled sound is replaced; one-shots play on. Erasing a sound destroys its
    // voice, which silences it.
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.fixedPitch; });
    _paused = false;
    if (Clip)
        Voice(_sounds.emplace_back(Sound{.clip = Clip, .position = -delaySeconds}));
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale)
{
    if (clip)
        Voice(_sounds.emplace_back(Sound{.clip = clip, .volumeScale = volumeScale, .fixedPitch = Pitch}));
}

void AudioSource::Stop()
{
    _sounds.clear();
    _paused = false;
}

float AudioSource::GetTime() const
{
    const auto sound = std::ranges::find_if(_sounds, [](const Sound& each) { return !each.fixedPitch; });
    return sound == _sounds.end() ? 0 : std::max(sound->position, 0.0f);
}

void AudioSource::SetTime(float seconds)
{
    // The fresh Sound drops the old voice and begins at the new time at once, even if the old one
    // was still waiting out a delay.
    for (Sound& sound : _sounds)
        if (!sound.fixedPitch)
            Voice(sound = Sound{.clip = sound.clip, .position = seconds, .startAt = seconds});
}

void AudioSource::LateUpdate()
{
    std::erase_if(_sounds, [this](const Sound& sound) { return HasPlayedOut(sound); });

    for (Sound& sound : _sounds)
    {
        // A delay runs in real seconds whatever the pitch, but once begun, a sound at pitch 2
        // moves 0.2 seconds through its clip in a frame of 0.1.
        if (!_paused && Time().Frame() >= sound.firstCountedFrame)
            sound.position += Time().Delta(TimeKind::Real) * (sound.begun ? SettingsOf(sound).pitch : 1);
        Voice(sound);
    }
}

VoiceSettings AudioSource::SettingsOf(const Sound& sound) const
{
    constexpr float LowestPitch = 0.05f;
    return {.gain = Mute ? 0 : std::max(Volume * sound.volumeScale, 0.0f) * Mixer().GetGain(MixerGroup),
            .pitch = std::max(sound.fixedPitch.value_or(Pitch), LowestPitch),
            .loop = Loop && !sound.fixedPitch,
            .paused = _paused,
            .startAt = sound.startAt};
}

// A delayed sound begins from its start, however far the frame that ended its delay went past it.
void AudioSource::Voice(Sound& sound) const
{
    if (sound.voice)
        sound.voice->Apply(SettingsOf(sound));
    else if (sound.position >= 0 && !std::exchange(sound.begun, true))
    {
        sound.position = sound.startAt;
        // The begun flag is set even when no voice results, so a silent sound still runs its time
        // and is not tried again each frame.
        if (Output())
            sound.voice = PerRun<OutputRest>().Play(*Output(), sound.clip, SettingsOf(sound));
    }
}

// A sound that does not loop is over once its clip has played. The device knows when that is, however far behind
// the frames it mixes; without a device that tells, the sound's own time does.
bool AudioSource::HasPlayedOut(const Sound& sound) const
{
    if (SettingsOf(sound).loop)
        return false;
    const std::optional<bool> told = sound.voice ? sound.voice->HasPlayedOut() : std::nullopt;
    return told.value_or(sound.position >= sound.clip.GetLength());
}

} // namespace Engine

#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"
#include "engine/time/FrameTime.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

/// The levels of named groups of sources, in decibels.
class AudioMixer
{
public:
    static constexpr float Silence = -80;

    void SetLevel(const std::string& group, float decibels) { _levels[group] = decibels; }
    float GetLevel(const std::string& group) const;
    float GetGain(const std::string& group) const;

private:
    std::map<std::string, float> _levels;
};

AudioMixer& Mixer();
void ResetAudio();

/// Plays one clip that it controls, and any number of one-shots. It keeps its own time, so it behaves the same with
/// no sound device. Changes to its settings are heard from the end of the frame.
class AudioSource : public Component
{
public:
    AudioClip Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Mute = false;
    std::string MixerGroup;
    /// For a device that places sounds or runs out of voices. The desktop's does neither.
    float SpatialBlend = 0;
    int Priority = 128;

    void Play(float delaySeconds = 0);
    /// At the pitch that the source has now.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    void Stop();
    void SetPaused(bool paused) { _paused = paused; }
    bool IsPlaying() const { return !_sounds.empty() && !_paused; }
    /// Seconds into the clip; 0 when it is not playing.
    float GetTime() const;
    void SetTime(float seconds);

protected:
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    struct Sound
    {
        AudioClip clip;
        float volumeScale = 1;
        /// Set for a one-shot.
        std::optional<float> fixedPitch;
        /// Negative while it is delayed.
        float position = 0;
        float startAt = 0;
        bool begun = false;
        /// The frame in which the sound begins was under way before it, and counts none of its time.
        std::int64_t firstCountedFrame = Time().Frame() + 1;
        std::unique_ptr<IVoice> voice;
    };

    VoiceSettings SettingsOf(const Sound& sound) const;
    void Voice(Sound& sound) const;
    bool HasPlayedOut(const Sound& sound) const;

    std::vector<Sound> _sounds;
    bool _paused = false;
};

} // namespace Engine

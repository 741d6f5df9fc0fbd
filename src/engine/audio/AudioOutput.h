#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <optional>

namespace Engine
{

struct VoiceSettings
{
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    /// Seconds into the clip. Read only when the voice begins.
    float startAt = 0;

    bool operator==(const VoiceSettings&) const = default;
};

/// One clip that is sounding. Destroying it stops the sound.
class IVoice
{
public:
    virtual ~IVoice() = default;
    virtual void Apply(const VoiceSettings& settings) = 0;
    /// Whether the device has played the clip to its end, which a voice that loops never does. Empty when the device
    /// cannot tell.
    virtual std::optional<bool> HasPlayedOut() const { return std::nullopt; }
};

/// The loudspeaker.
class IAudioOutput
{
public:
    virtual ~IAudioOutput() = default;

    /// Null when the clip cannot be played.
    virtual std::unique_ptr<IVoice> Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    /// Opens the device anew, as after something else has had the sound to itself.
    virtual void Reset() = 0;
    /// Lets the device stop mixing while nothing sounds, and starts it again before the next sound. A device that
    /// cannot stop goes on mixing silence.
    virtual void Rest() {}
    virtual void Wake() {}
};

/// Opens the system's sound device at the first sound, and stays silent when there is none.
std::shared_ptr<IAudioOutput> CreateOpenAlOutput();

} // namespace Engine

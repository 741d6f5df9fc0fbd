#pragma once

#include "table/sound/AudioSourcePool.h"
#include "table/sound/Clips.h"
#include "table/sound/CustomAudioClip.h"
#include "table/sound/MusicPlayer.h"

#include <optional>
#include <span>

namespace Canasta
{

/// Sets the level of the mixer's group of effects.
namespace AudioMixerController
{

inline constexpr const char* SfxMixerGroup = "SFX";
void Update(bool sfxOn, float volume);

} // namespace AudioMixerController

/// Plays every sound of the game.
class SoundManager final : public Engine::Component
{
public:
    using ClipSet = std::span<const Engine::AudioClip>;

    /// The player's switch for the effects.
    struct SettingsEntry
    {
        std::function<bool()> LoadValue;
        /// Replaces the one callback that is told of every change.
        std::function<void(std::function<void(bool)>)> SetCallback;
    };

    struct Options
    {
        SettingsEntry settingsSFXEntry;
        float pitchShiftCap = 0.5f;
        /// Divides the volume of every effect.
        float sfxVolumeScaler = 1;
        MusicPlayer::Tracks tracks;
        float trackVolume = 0;
        int trackPriority = 128;
    };

    explicit SoundManager(Options options) : _options(std::move(options)) {}

    /// Null while no scene holds one.
    static SoundManager* Instance();

    const ClipSet cardPlayClips = Clips::Cards;
    const Engine::AudioClip buttonPressClip = Clips::Button;

    bool SfxOn() const { return _sfxOn; }
    /// Also sets the mixer.
    void SetSfxOn(bool on);
    /// Leaves the mixer alone.
    void SetSFXOn(bool on) { _sfxOn = on; }
    float SfxVolume() const { return _sfxSource->Volume; }
    void SetSfxVolume(float volume);
    float SfxVolumeScaler() const { return _options.sfxVolumeScaler; }

    /// One-shots, silent while the effects are off. The pitch is 1 plus a random shift within the two bounds.
    void PlaySingle(const Engine::AudioClip& clip, float volume = 1) { PlaySingle(clip, volume, 0, 0); }
    void PlaySingle(const Engine::AudioClip& clip, float pitchMin, float pitchMax)
    {
        PlaySingle(clip, 1, pitchMin, pitchMax);
    }
    void PlaySingle(const Engine::AudioClip& clip, float volume, float pitchMin, float pitchMax);
    void PlaySingle(const Engine::AudioClip& clip, Engine::Action onEnd);
    /// One of the set, at random.
    void PlaySingle(ClipSet clips, float volume = 1) { PlaySingle(clips, volume, 0, 0); }
    void PlaySingle(ClipSet clips, float pitchMin, float pitchMax) { PlaySingle(clips, 1, pitchMin, pitchMax); }
    void PlaySingle(ClipSet clips, float volume, float pitchMin, float pitchMax);
    /// Here the bounds are those of the pitch itself.
    void PlaySingle3D(const Engine::AudioClip& clip, Engine::Vec2 position, float volume, float pitchMin,
                      float pitchMax);
    void PlaySingle3D(ClipSet clips, Engine::Vec2 position, float volume, float pitchMin, float pitchMax);

    /// These two play whatever the switch says.
    void PlaySingleRaw(const Engine::AudioClip& clip) { _sfxSource->PlayOneShot(clip); }
    void PlaySingle(const CustomAudioClip& clip, bool audio2d);

    /// The caller stops the source.
    Engine::AudioSource& PlayTimeline(const Engine::AudioClip& clip, bool looping, bool audio2D);
    Engine::AudioSource& PlayTimeline(const CustomAudioClip& clip, bool looping, bool audio2D);
    /// The source stops by itself.
    Engine::AudioSource& PlayTimeline(const Engine::AudioClip& clip, bool looping, float duration, bool useFadeOut,
                                      float fadeoutDuration, bool audio2D);
    Engine::AudioSource& PlayTimeline(const CustomAudioClip& clip, bool looping, float duration, bool useFadeOut,
                                      float fadeoutDuration, bool audio2D);
    void StopSource(Engine::AudioSource& source) { _pool->StopSource(source); }

    MusicPlayer& Music() { return _music.value(); }

protected:
    void Awake() override;

private:
    Engine::AudioSource& StartPooled(const CustomAudioClip& clip, bool looping, bool audio2D, float delay,
                                     float pitch = 1);

    Options _options;
    bool _sfxOn = true;
    Engine::Handle<Engine::AudioSource> _sfxSource;
    std::optional<AudioSourcePool> _pool;
    std::optional<MusicPlayer> _music;
};

/// For callers that may run where there is no sound manager.
void PlayEffect(const Engine::AudioClip& clip);
void PlayButtonSound();
void PlayCardSound();

} // namespace Canasta

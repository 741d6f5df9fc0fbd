/*
 * Plays effects by two routes: plain one-shots share a single source, while sounds with a place, a
 * delay, a loop or a set end each take a source from a pool. Awake builds the shared source, the
 * pool and the music player, and the playing methods rely on them. The effects switch is checked
 * in the one-shot methods and the 3D ones, not in the code that starts the other pooled sounds.
 * The free functions at the end look the manager up on each call and do nothing when there is
 * none.
 */
#include "table/sound/SoundManager.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/threading/RoutineUtility.h"
#include "engine/Runtime.h"

namespace Canasta
{
namespace
{

using namespace Engine;

/// A pooled source is taken back a little after its clip should have ended.
constexpr float LengthMargin = 1.2f;

// The set must not be empty, which the callers check first.
const AudioClip& AnyOf(SoundManager::ClipSet clips)
{
    return clips[Random().Range(0, static_cast<int>(clips.size()))];
}

} // namespace

void AudioMixerController::Update(bool sfxOn, float volume)
{
    // Turns a linear volume into decibels: 1 gives 0, 0.5 gives about -6, and 0 gives minus
    // infinity, which the next line raises to Silence.
    const float level = sfxOn ? 20 * std::log10(std::clamp(volume, 0.0f, 1.0f)) : AudioMixer::Silence;
    Mixer().SetLevel(SfxMixerGroup, std::max(level, AudioMixer::Silence));
}

SoundManager* SoundManager::Instance()
{
    return PerRun<Handle<SoundManager>>().Get();
}

void SoundManager::Awake()
{
    SceneObject& object = GetObject();
    // The first manager of the run stays in charge. A later one leaves here, before it takes the
    // settings callback or makes any sources.
    if (Instance())
    {
        object.SetActive(false);
        object.SetName("Disabled Sound Manager");
        return Tessel::Debug::Log("Sound Manager already present. Shutting down ...");
    }
    PerRun<Handle<SoundManager>>() = this;

    if (const SettingsEntry& entry = _options.settingsSFXEntry; entry.LoadValue)
        _sfxOn = entry.LoadValue();
    // The callback may outlive this manager, so it holds a handle and does nothing once the
    // manager is gone. It changes the flag only, not the mixer.
    InvokeIfSet(_options.settingsSFXEntry.SetCallback, [self = Handle(this)](bool on) {
        if (self)
            self->SetSFXOn(on);
    });

    _pool.emplace(object);
    // The music player gets two sources of its own, so changes to the effects source never touch
    // the music.
    _music.emplace(object.Add<AudioSource>(), object.Add<AudioSource>(), _options.tracks, _options.trackVolume,
                   _options.trackPriority);
    _sfxSource = &object.Add<AudioSource>();
    _sfxSource->MixerGroup = AudioMixerController::SfxMixerGroup;
}

void SoundManager::SetSfxOn(bool on)
{
    _sfxOn = on;
    // The source's own volume also sets the mixer: 0.5 with a scaler of 2 gives 0.25, about -12
    // decibels.
    AudioMixerController::Update(_sfxOn, SfxVolume() / SfxVolumeScaler());
}

void SoundManager::SetSfxVolume(float volume)
{
    _sfxSource->Volume = volume;
    AudioMixerController::Update(_sfxOn, volume / SfxVolumeScaler());
}

void SoundManager::PlaySingle(const AudioClip& clip, float volume, float pitchMin, float pitchMax)
{
    // The source is still empty if Awake has not set it up.
    if (!_sfxSource || !_sfxOn)
        return;
    // With a cap of 0.5, bounds of -0.8 and 0.07 become -0.5 and 0.07, so the pitch lies between
    // 0.5 and 1.07. Bounds of 0 and 0 leave it at 1.
    const float cap = _options.pitchShiftCap;
    _sfxSource->Pitch = 1 + Random().Range(std::clamp(pitchMin, -cap, 0.0f), std::clamp(pitchMax, 0.0f, cap));
    _sfxSource->PlayOneShot(clip, volume / SfxVolumeScaler() * SfxVolume());
}

void SoundManager::PlaySingle(const AudioClip& clip, Action onEnd)
{
    PlaySingle(clip);
    // The action is scheduled even when the effects are off and nothing was heard, so game flow
    // that waits for it does not stall.
    Tessel::InvokeAlternatives::Invoke(*this, clip.GetLength(), std::move(onEnd));
}

void SoundManager::PlaySingle(ClipSet clips, float volume, float pitchMin, float pitchMax)
{
    if (_sfxOn && !clips.empty())
        PlaySingle(AnyOf(clips), volume, pitchMin, pitchMax);
}

void SoundManager::PlaySingle3D(const AudioClip& clip, Vec2 position, float volume, float pitchMin, float pitchMax)
{
    if (!_sfxOn)
        return;
    AudioSource& source = _pool->GetAudioSource(position, true);
    source.Clip = clip;
    source.Volume = volume;
    source.Pitch = Random().Range(pitchMin, pitchMax);
    source.Play();
    // A slower pitch stretches the clip: 2 seconds at pitch 0.5 last 4, and the source is taken
    // back after 4.8. The pitch must therefore be above 0.
    _pool->StopAfter(source, 0, clip.GetLength() / source.Pitch * LengthMargin);
}

void SoundManager::PlaySingle3D(ClipSet clips, Vec2 position, float volume, float pitchMin, float pitchMax)
{
    if (!clips.empty())
        PlaySingle3D(AnyOf(clips), position, volume, pitchMin, pitchMax);
}

void SoundManager::PlaySingle(const CustomAudioClip& clip, bool audio2d)
{
    // Pitch and delay are read once, so that the start and the time of taking back use the same
    // values.
    const float pitch = clip.Pitch();
    const float delay = clip.Delay();
    AudioSource& source = StartPooled(clip, false, audio2d || clip.Audio2D(), delay, pitch);
    _pool->StopAfter(source, delay, clip.audioClip.GetLength() / pitch * LengthMargin);
}

AudioSource& SoundManager::PlayTimeline(const AudioClip& clip, bool looping, bool audio2D)
{
    return PlayTimeline(CustomAudioClip{clip}, looping, audio2D);
}

AudioSource& SoundManager::PlayTimeline(const CustomAudioClip& clip, bool looping, bool audio2D)
{
    return StartPooled(clip, looping, audio2D, clip.Delay());
}

AudioSource& SoundManager::PlayTimeline(const AudioClip& clip, bool looping, float duration, bool useFadeOut,
                                        float fadeoutDuration, bool audio2D)
{
    return PlayTimeline(CustomAudioClip{clip}, looping, duration, useFadeOut, fadeoutDuration, audio2D);
}

AudioSource& SoundManager::PlayTimeline(const CustomAudioClip& clip, bool looping, float duration, bool useFadeOut,
                                        float fadeoutDuration, bool audio2D)
{
    const float delay = clip.Delay();
    AudioSource& source = StartPooled(clip, looping, audio2D, delay);
    // The duration counts as given, without the margin for length, and a fade of 0 stands for no
    // fade-out.
    _pool->StopAfter(source, delay, duration, useFadeOut ? fadeoutDuration : 0);
    return source;
}

// Sets up a pooled source completely before it starts it. It plans no stop, so each caller must
// either call StopAfter or hand the source on to someone who stops it.
AudioSource& SoundManager::StartPooled(const CustomAudioClip& clip, bool looping, bool audio2D, float delay,
                                       float pitch)
{
    // The pool's flag has the opposite sense, true for a sound with a place, hence the negation.
    AudioSource& source = _pool->GetAudioSource({}, !audio2D);
    source.Clip = clip.audioClip;
    source.Priority = clip.priority;
    source.Volume = clip.Volume() / SfxVolumeScaler();
    source.Pitch = pitch;
    source.Loop = looping;
    source.Play(std::max(delay, 0.0f));
    return source;
}

void PlayEffect(const AudioClip& clip)
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySingle(clip);
}

void PlayButtonSound()
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySingle(sound->buttonPressClip);
}

void PlayCardSound()
{
    // A little jitter keeps a run of cards from sounding like a machine.
    constexpr float Jitter = 0.07f;
    // Two floats after the set choose the overload with pitch bounds, at volume 1. The pitch then
    // varies from 0.93 to 1.07 under the default cap.
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySingle(sound->cardPlayClips, -Jitter, Jitter);
}

} // namespace Canasta

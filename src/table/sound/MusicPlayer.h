#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/routines/Routine.h"

#include <array>
#include <vector>

namespace Canasta
{

/// Two music sources that take turns, with fades and a shuffle that plays every track before it repeats one.
class MusicPlayer final : public Engine::Object
{
public:
    using Tracks = std::vector<Engine::AudioClip>;

    MusicPlayer(Engine::AudioSource& first, Engine::AudioSource& second, Tracks tracks, float trackVolume,
                int trackPriority);

    Engine::AudioSource& TrackSource() const { return *_trackSources.at(_activeTrackSourceID); }
    Engine::AudioSource& SupportTrackSource() const { return *_trackSources.at(1 - _activeTrackSourceID); }

    bool TrackOn() const { return _trackOn; }
    void SetTrackOn(bool on);
    void ToggleTrack() { SetTrackOn(!_trackOn); }
    float TrackVolume() const { return _trackVolume; }
    void SetTrackVolume(float volume);
    /// In real time.
    void SetTrackVolume(float targetVolume, float transitionDuration, Engine::Action endAction = {});

    /// One of the tracks at random.
    void PlayTrack();
    void PlayTrack(int trackIndex);
    /// With a positive time, it interrupts the current clip for so many seconds.
    void PlayTrack(const Engine::AudioClip& track, float stopPlayingTime);
    /// Shuffles until it is stopped.
    void PlayTrack(Tracks trackArray);
    void StopTrack();
    void StopAndPlayTrack(int trackIndex);
    void CrossFadeTrack(Tracks tracks, float duration);
    void CrossFadeToTrack(int trackIndex);

    /// A paused track plays on at volume 0.
    void PauseTrack() { PauseTrack(TrackSource().IsPlaying()); }
    void PauseTrack(bool pause, float fadeDuration = 0.1f, Engine::Action executeOnFinish = {});
    void PauseTrackWithAction();
    void RestoreStoredTrackClip();
    void InterruptTrackRoutines(bool resetVolume);

private:
    Engine::Routine CrossFade(float duration);
    Engine::Routine SlideVolume(float targetVolume, float duration, Engine::Action endAction);

    std::array<Engine::AudioSource*, 2> _trackSources;
    std::size_t _activeTrackSourceID = 0;
    Tracks _tracks;
    float _trackVolume;
    bool _trackOn = true;
    Engine::AudioClip _storedLoopTrack;
    Engine::RoutineHandle _multiTrackRoutine;
    Engine::RoutineHandle _crossFadeRoutine;
};

} // namespace Canasta

/*
 * Plays background music on two sources, of which one is active and the other stands by for a
 * cross-fade that ends by swapping their roles. Single tracks loop on the active source, while
 * lists are shuffled by a routine that feeds it clip after clip. The shuffle and the cross-fade
 * are held in handles, so that starting or stopping music can end them first. The remembered track
 * volume is the level that pauses and interruptions return to.
 */
#include "table/sound/MusicPlayer.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/threading/RoutineUtility.h"
#include "engine/core/Random.h"

namespace Canasta
{
namespace
{

using namespace Engine;

Routine Fade(AudioSource* source, float target, float duration, Action onFinish = {})
{
    const float start = source->Volume;
    for (float t = 0; t < 1;)
    {
        co_await EndOfFrame();
        // Capped at 1, so the last step lands exactly on the target. A duration of 0 skips the
        // division and finishes at the end of the first frame.
        t = duration > 0 ? std::min(t + Time().Delta() / duration, 1.0f) : 1;
        source->Volume = Lerp(start, target, t);
    }
    InvokeIfSet(onFinish);
}

// It draws from what is left of the list, so a clip that is listed twice simply plays twice.
Routine Shuffle(AudioSource* source, MusicPlayer::Tracks tracks)
{
    // Each round plays every entry once and then starts again from the full list; {A, B, A} gives
    // A twice and B once per round. An empty list ends the routine at once.
    while (!tracks.empty())
        for (MusicPlayer::Tracks left = tracks; !left.empty();)
        {
            const auto pick = left.begin() + Random().Range(0, static_cast<int>(left.size()));
            source->Clip = *pick;
            left.erase(pick);
            source->Play();
            // At least one frame passes per clip, so even a clip without length cannot trap the
            // loop within a frame.
            do
                co_await NextFrame();
            while (source->IsPlaying() && source->GetTime() < source->Clip.GetLength());
        }
}

} // namespace

MusicPlayer::MusicPlayer(AudioSource& first, AudioSource& second, Tracks tracks, float trackVolume, int trackPriority)
    : _trackSources{&first, &second}, _tracks(std::move(tracks)), _trackVolume(trackVolume)
{
    for (AudioSource* source : _trackSources)
    {
        source->Loop = true;
        source->Volume = trackVolume;
        source->Priority = trackPriority;
    }
}

void MusicPlayer::SetTrackOn(bool on)
{
    // Switching off fades the source to silence but does not stop it. The flag is what keeps new
    // tracks from starting.
    _trackOn = on;
    PauseTrack(!on);
}

void MusicPlayer::SetTrackVolume(float volume)
{
    TrackSource().Volume = _trackVolume = volume;
    // Silences the standby source as well, so a call in the middle of a cross-fade mutes the
    // incoming track.
    SupportTrackSource().Volume = 0;
}

void MusicPlayer::SetTrackVolume(float targetVolume, float transitionDuration, Action endAction)
{
    StartRoutine(*this, SlideVolume(targetVolume, transitionDuration, std::move(endAction)));
}

Routine MusicPlayer::SlideVolume(float targetVolume, float duration, Action endAction)
{
    // Gives a track that is about to be set up to two frames to arrive, then goes on with or
    // without it.
    for (int frame = 0; frame < 2 && !TrackSource().Clip; ++frame)
        co_await NextFrame();

    Tessel::RoutineUtility::ProgressActions actions;
    // Every step also updates the remembered volume, so a slide from 1 to 0.5 that is halfway
    // leaves 0.75 as the level to return to, if the progress is linear.
    actions.midAction = [this, start = _trackVolume, targetVolume](float t, float) {
        SetTrackVolume(Lerp(start, targetVolume, t));
    };
    actions.endAction = std::move(endAction);
    co_await Tessel::RoutineUtility::CurveRoutine(duration, actions);
}

void MusicPlayer::PlayTrack()
{
    // With an empty list the overload refuses whatever index is drawn.
    PlayTrack(Random().Range(0, static_cast<int>(_tracks.size())));
}

void MusicPlayer::PlayTrack(int trackIndex)
{
    if (trackIndex < 0 || trackIndex >= std::ssize(_tracks) || TrackSource().IsPlaying())
        return Tessel::Debug::Log("Track cancelled");
    TrackSource().Loop = true;
    PlayTrack(_tracks[trackIndex], 0);
}

void MusicPlayer::PlayTrack(const AudioClip& track, float stopPlayingTime)
{
    AudioSource& source = TrackSource();
    // The current clip has to be saved before the next assignment replaces it.
    if (stopPlayingTime > 0)
        _storedLoopTrack = source.Clip;
    source.Clip = track;
    if (!_trackOn || source.IsPlaying())
        return;

    // Ended before playing, or a running shuffle would later put its own clip on the source.
    InterruptTrackRoutines(true);
    source.Play();
    // With 3, the track plays for 3 seconds and fades for 0.1, and then the stored clip starts
    // again.
    if (stopPlayingTime > 0)
        Tessel::InvokeAlternatives::Invoke(*this, stopPlayingTime, [this] { PauseTrackWithAction(); });
}

void MusicPlayer::PlayTrack(Tracks trackArray)
{
    if (!_trackOn)
        return;
    InterruptTrackRoutines(true);
    // The routine outlives this call, so the list is moved into it rather than referred to.
    _multiTrackRoutine = StartRoutine(*this, Shuffle(&TrackSource(), std::move(trackArray)));
}

void MusicPlayer::StopTrack()
{
    TrackSource().Stop();
    // Needed besides stopping the source: a shuffle left running would take the silence for the
    // end of a clip and start the next.
    InterruptTrackRoutines(true);
}

void MusicPlayer::StopAndPlayTrack(int trackIndex)
{
    // The track must be stopped first, because PlayTrack refuses an index while the source is
    // playing.
    StopTrack();
    PlayTrack(trackIndex);
}

void MusicPlayer::CrossFadeTrack(Tracks tracks, float duration)
{
    if (!_trackOn)
        return;
    // The volume is left as it is, so the outgoing track fades from its present level without a
    // jump.
    InterruptTrackRoutines(false);
    AudioSource& next = SupportTrackSource();
    next.Volume = 0;
    _multiTrackRoutine = StartRoutine(*this, Shuffle(&next, std::move(tracks)));
    // The incoming track joins at the outgoing one's position instead of at its beginning.
    next.SetTime(TrackSource().GetTime());
    _crossFadeRoutine = StartRoutine(*this, CrossFade(duration));
}

Routine MusicPlayer::CrossFade(float duration)
{
    StartRoutine(*this, Fade(&TrackSource(), 0, duration));
    StartRoutine(*this, Fade(&SupportTrackSource(), 1, duration));
    co_await Seconds(duration);
    // Swapped last: until the fade is over, the outgoing source still counts as the active one.
    _activeTrackSourceID = 1 - _activeTrackSourceID;
}

void MusicPlayer::CrossFadeToTrack(int trackIndex)
{
    CrossFadeTrack({TrackSource().Clip, _tracks.at(trackIndex)}, 0.5f);
}

void MusicPlayer::PauseTrack(bool pause, float fadeDuration, Action executeOnFinish)
{
    // Without a clip nothing is started, and executeOnFinish is not called either.
    if (TrackSource().Clip)
        StartRoutine(*this, Fade(&TrackSource(), pause ? 0 : _trackVolume, fadeDuration, std::move(executeOnFinish)));
}

void MusicPlayer::PauseTrackWithAction()
{
    PauseTrack(true, 0.1f, [this] { RestoreStoredTrackClip(); });
}

void MusicPlayer::RestoreStoredTrackClip()
{
    // The exchange empties the store, so the saved clip is handed back once.
    TrackSource().Clip = std::exchange(_storedLoopTrack, {});
    TrackSource().Volume = 1;
    TrackSource().Play();
}

void MusicPlayer::InterruptTrackRoutines(bool resetVolume)
{
    _multiTrackRoutine.Stop();
    _crossFadeRoutine.Stop();
    if (resetVolume)
        SetTrackVolume(_trackVolume);
}

} // namespace Canasta

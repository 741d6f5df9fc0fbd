#include "table/sound/AudioSourcePool.h"

#include "engine/routines/Routine.h"

namespace Canasta
{
namespace
{

using namespace Engine;

// The frames that follow this one, until they have lasted the given seconds.
Routine WaitFrames(float seconds)
{
    float waited = 0;
    do
        co_await NextFrame();
    while ((waited += Time().Delta(TimeKind::Real)) < seconds);
}

// The wait and the fade go by in the frames' time, as the sound does: a pause holds them both, and the sound is not
// cut at the restore. As the source counts it, a delayed sound begins in the frame that ends its delay, from its start
// however far that frame went past it, and that frame counts none of its playing time.
Routine FadeAndStop(AudioSourcePool* pool, AudioSource* source, float delay, float playSeconds, float fadeSeconds)
{
    if (delay > 0)
        co_await WaitFrames(delay);
    co_await WaitFrames(playSeconds);
    for (const float start = source->Volume; fadeSeconds > 0 && source->Volume > 0;)
    {
        co_await EndOfFrame();
        source->Volume -= start * Time().Delta(TimeKind::Real) / fadeSeconds;
    }
    pool->StopSource(*source);
}

} // namespace

AudioSource& AudioSourcePool::GetAudioSource(Vec2 position, bool is3D)
{
    if (_restingAudioSources.empty())
        _restingAudioSources.push_back(&_parent.CreateChild("AudioSource3D").Add<AudioSource>());
    AudioSource& source = *_restingAudioSources.front();
    _restingAudioSources.pop_front();

    source.GetObject().SetActive(true);
    source.GetObject().SetWorldPosition(position);
    source.Loop = false;
    source.Pitch = 1;
    source.SpatialBlend = is3D ? 1 : 0;
    source.Priority = 128;
    return source;
}

void AudioSourcePool::StopSource(AudioSource& source)
{
    if (std::ranges::find(_restingAudioSources, &source) != _restingAudioSources.end())
        return;
    StopRoutines(source);
    source.Stop();
    source.GetObject().SetActive(false);
    source.Volume = 1;
    _restingAudioSources.push_back(&source);
}

void AudioSourcePool::StopAfter(AudioSource& source, float delay, float playSeconds, float fadeSeconds)
{
    StartRoutine(source, FadeAndStop(this, &source, delay, playSeconds, fadeSeconds));
}

} // namespace Canasta

#include "table/sound/AudioSourcePool.h"

#include "engine/routines/Routine.h"

namespace Canasta
{
namespace
{

using namespace Engine;

// The wait and the fade go by in the frames' time, as the sound does: a pause holds them both, and the sound is not
// cut at the restore.
Routine FadeAndStop(AudioSourcePool* pool, AudioSource* source, float delay, float fadeSeconds)
{
    float waited = 0;
    do
        co_await NextFrame();
    while ((waited += Time().Delta(TimeKind::Real)) < delay);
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

void AudioSourcePool::StopAfter(AudioSource& source, float delay, float fadeSeconds)
{
    StartRoutine(source, FadeAndStop(this, &source, delay, fadeSeconds));
}

} // namespace Canasta

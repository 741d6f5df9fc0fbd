#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

#include <deque>

namespace Canasta
{

/// Extra sources, made on demand as children of one object and used again once they have been stopped.
class AudioSourcePool
{
public:
    explicit AudioSourcePool(Engine::SceneObject& parent) : _parent(parent) {}

    /// A silent source with the default settings.
    Engine::AudioSource& GetAudioSource(Engine::Vec2 position, bool is3D);
    /// Also cancels a stop that is pending. Does nothing for a source that is already resting.
    void StopSource(Engine::AudioSource& source);
    /// Once a sound started with this delay has played for the given seconds, in the frames' time, which leaves out a
    /// pause. The fade begins then.
    void StopAfter(Engine::AudioSource& source, float delay, float playSeconds, float fadeSeconds = 0);

private:
    Engine::SceneObject& _parent;
    std::deque<Engine::AudioSource*> _restingAudioSources;
};

} // namespace Canasta

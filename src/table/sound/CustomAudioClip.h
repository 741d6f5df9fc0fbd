#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace Canasta
{

/// A clip that carries its own volume, delay and pitch, each fixed or drawn anew for every play.
struct CustomAudioClip
{
    Engine::AudioClip audioClip;
    int priority = 128;

    float volume = 1;
    bool useRandomVolume = false;
    float minVolume = 0.01f;
    float maxVolume = 1;

    float delay = 0;
    bool useRandomDelay = false;
    float minDelay = 0;
    float maxDelay = 0;

    float pitch = 1;
    bool useRandomPitch = false;
    float minPitch = 1;
    float maxPitch = 1;

    bool audio2D = false;
    /// The least seconds of game time between two plays.
    float playCoolDown = 0;
    bool bypassPlay = false;
    double lastPlayTime = 0;

    float Volume() const { return useRandomVolume ? Engine::Random().Range(minVolume, maxVolume) : volume; }
    float Delay() const { return useRandomDelay ? Engine::Random().Range(minDelay, maxDelay) : delay; }
    float Pitch() const { return useRandomPitch ? Engine::Random().Range(minPitch, maxPitch) : pitch; }
    bool Audio2D() const { return audio2D; }

    void Play();
    void Reset() { lastPlayTime = 0; }
};

} // namespace Canasta

#pragma once

#include "engine/routines/Tween.h"
#include "engine/stage/Renderer.h"

namespace Canasta
{

/// Fades the renderer of its object in, lets it breathe, and fades it out. The object is inactive in between.
class FlickerAnimation final : public Engine::Component
{
public:
    float standardAlpha = 0.75f;
    float lowestAlpha = 0.4f;
    float fadeTime = 0.5f;
    float loopTime = 1;

    explicit FlickerAnimation(Engine::Renderer& renderer) : _renderer(renderer) {}

    /// The last call wins. One that asks for the fade under way changes nothing.
    void Toggle(bool value);

protected:
    void OnDisable() override;

private:
    enum class Phase
    {
        Steady,
        FadingIn,
        FadingOut
    };

    Engine::Tween Fade(Phase phase, float from, float to, float seconds);

    Engine::Renderer& _renderer;
    Phase _phase = Phase::Steady;
    Engine::Tween _tween;
};

} // namespace Canasta

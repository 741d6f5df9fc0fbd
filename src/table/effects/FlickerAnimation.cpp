#include "table/effects/FlickerAnimation.h"

#include "engine/scene/SceneObject.h"

namespace Canasta
{

using namespace Engine;

void FlickerAnimation::Toggle(bool value)
{
    if (_phase == (value ? Phase::FadingIn : Phase::FadingOut))
        return;

    if (value)
    {
        GetObject().SetActive(true);
        Fade(Phase::FadingIn, 0, standardAlpha, fadeTime).OnComplete([this] {
            Fade(Phase::Steady, standardAlpha, lowestAlpha, loopTime)
                .SetEase(Ease::InOutSine)
                .SetLoops(Tween::Forever, true);
        });
    }
    else if (GetObject().IsActiveSelf())
        Fade(Phase::FadingOut, _renderer.GetOpacity(), 0, fadeTime).OnComplete([this] {
            GetObject().SetActive(false);
        });
}

void FlickerAnimation::OnDisable()
{
    _tween.Kill();
    _phase = Phase::Steady;
}

Tween FlickerAnimation::Fade(Phase phase, float from, float to, float seconds)
{
    _phase = phase;
    _tween.Kill();
    _renderer.SetOpacity(from);
    // It can breathe for minutes while the player thinks. Steps too fine to see spare most frames a redrawing.
    constexpr float Steps = 32;
    _tween = TweenValue(*this, from, to, seconds,
                        [this](float alpha) { _renderer.SetOpacity(std::round(alpha * Steps) / Steps); });
    return _tween.SetEase(Ease::OutSine);
}

} // namespace Canasta

#include "table/effects/FlickerAnimation.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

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
    // It can breathe for minutes while the player thinks, so its alpha moves in steps of about a sixteenth, and the
    // table is drawn again only for each step.
    constexpr float StepsOfFullAlpha = 16;
    const int steps = std::max(1, static_cast<int>(std::lround(std::abs(to - from) * StepsOfFullAlpha)));
    _tween = TweenValue(*this, from, to, seconds, [this](float alpha) { _renderer.SetOpacity(alpha); });
    return _tween.SetEase(Ease::OutSine).SetSteps(steps);
}

} // namespace Canasta

/*
 * Fades an overlay out and animates a row of dots until TermsPanel lets play begin. Initialize
 * activates the object and starts both; the dots then poll the gate, while loading the game is
 * left to TermsPanel.
 */
#include "screens/startup/LoadingPanel.h"

#include "engine/routines/Tween.h"
#include "engine/scene/SceneObject.h"
#include "screens/startup/TermsPanel.h"

namespace Canasta
{
namespace
{

constexpr float FadeSeconds = 4;
constexpr float SecondsBeforeDots = 1.5f;
constexpr float SecondsPerDot = 0.75f;
// Four steps up and four down at 0.75 seconds each make a round of 6 seconds.
constexpr int DotSteps = 4;

} // namespace

void LoadingPanel::Initialize()
{
    GetObject().SetActive(true);
    Engine::TweenValue(*this, _overlayAlpha, 0.0f, FadeSeconds, [this](float alpha) {
        _overlayAlpha = alpha;
        Q_EMIT OverlayChanged();
    }).SetEase(Engine::Ease::InOutSine);
    Engine::StartRoutine(*this, AnimateDots());
}

Engine::Routine LoadingPanel::AnimateDots()
{
    co_await Engine::Seconds(SecondsBeforeDots);
    while (!TermsPanel::CanProceedToGameplay())
    {
        // From one dot this shows 2, 3, 4 and 5, and the loop below goes back through 4, 3, 2 and
        // 1, so that each round starts from one dot again.
        for (int step = 0; step < DotSteps; ++step)
            co_await ShowDots(_dots.size() + 1);
        for (int count = DotSteps; count > 0; --count)
            co_await ShowDots(count);
        co_await Engine::NextFrame();
    }
}

Engine::Routine LoadingPanel::ShowDots(qsizetype count)
{
    // Once the gate is open, the steps left in the round return without waiting, and the animation
    // ends early.
    if (TermsPanel::CanProceedToGameplay())
        co_return;

    _dots.fill('.', count);
    Q_EMIT DotsChanged();
    co_await Engine::Seconds(SecondsPerDot);
}

} // namespace Canasta

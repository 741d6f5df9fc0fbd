#include "screens/panels/BasePanel.h"

#include "engine/qt/Convert.h"
#include "table/screen/ScreenManager.h"

namespace Canasta
{

using namespace Engine;

BasePanel::BasePanel(std::string qmlFile, Options options)
    : _options(options), _alpha(options.openAnimation == AnimationType::Fade ? 0 : 1),
      _view(std::move(qmlFile), *this, options.layer)
{
}

QRectF BasePanel::GetArea() const
{
    Tessel::RectTransform container;
    if (_options.accomodateForSafeArea)
        ScreenManager::AdjustForSafeArea(container, _options.oneAndAHalfSafeArea);
    const Vec2 corner = container.AnchorMin * Screen().Size();
    const Vec2 size = container.AnchorMax * Screen().Size() - corner;
    return ScreenToUi(Rect{corner.x, corner.y, size.x, size.y});
}

void BasePanel::ShowPanel(float duration, bool, Action callback)
{
    Begin(Phase::Opening);
    Play(duration, [this, callback = std::move(callback)] {
        InvokeIfSet(callback);
        if (_phase == Phase::Opening)
            FinishOpening();
    });
}

void BasePanel::HidePanel(Action callback, float duration)
{
    if (IsClosing())
        return;

    Begin(Phase::Closing);
    Play(duration, [this, callback = std::move(callback)] {
        _view.Hide();
        ResetContainer();
        Guarded([&] { InvokeIfSet(callback); });
        if (IsClosing())
            FinishClosing();
    });
}

void BasePanel::ShowWithoutAnimation()
{
    Begin(Phase::Opening);
    _alpha = 1;
    FinishOpening();
}

void BasePanel::Begin(Phase phase)
{
    _animation.Kill();
    ResetContainer();
    _phase = phase;

    if (phase == Phase::Opening)
    {
        _view.Show();
        if (_options.pauseGameOnOpen)
            Time().Scale = 0;
    }
    if (auto* backKey = _options.takesBackKey ? Tessel::BackButtonController::Instance() : nullptr)
        phase == Phase::Opening ? backKey->Register(this) : backKey->Unregister(this);
}

void BasePanel::Play(float duration, Action completion)
{
    if (_options.openAnimation == AnimationType::None)
        return completion();

    const bool opening = _phase == Phase::Opening;
    const auto apply = [this, opening, startAlpha = _alpha, offscreen = GetOffscreenOffset()](float progress) {
        const float shown = opening ? progress : 1 - progress;
        if (_options.openAnimation == AnimationType::Fade)
            _alpha = Lerp(startAlpha, opening ? 1.0f : 0.0f, progress);
        else if (_options.openAnimation == AnimationType::Scale)
            _scale = shown;
        else
            _offset = offscreen * (1 - shown);
    };
    apply(0);
    Q_EMIT LookChanged();
    _animation = Animate(duration, apply).OnComplete(std::move(completion));
}

Tween BasePanel::Animate(float duration, std::function<void(float)> apply)
{
    const auto step = [this, apply = std::move(apply)](float progress) {
        apply(progress);
        Q_EMIT LookChanged();
    };
    return Tween(*this, duration < 0 ? DefaultDuration : duration, step)
        .SetEase(Ease::OutQuad)
        .SetTimeKind(_options.unscaledTime ? TimeKind::Real : TimeKind::Game);
}

QPointF BasePanel::GetOffscreenOffset() const
{
    const Vec2 canvas = Screen().Size() / Screen().PixelsPerDp();
    switch (_options.openAnimation)
    {
    case AnimationType::SlideUp: return {0, canvas.y};
    case AnimationType::SlideFromLeft: return {canvas.x, 0};
    case AnimationType::SlideFromRight: return {-canvas.x, 0};
    // It starts with its middle on the top edge, and leaves altogether.
    case AnimationType::SlideFromTop: return {0, IsClosing() ? -canvas.y : -canvas.y / 2};
    default: return {};
    }
}

void BasePanel::ResetContainer()
{
    _offset = {};
    _scale = 1;
}

void BasePanel::FinishOpening()
{
    _phase = Phase::Open;
    _isPanelOpen = true;
    Q_EMIT LookChanged();
}

void BasePanel::FinishClosing()
{
    _phase = Phase::Closed;
    _isPanelOpen = false;
    if (_options.pauseGameOnOpen)
        Time().Scale = 1;
    Q_EMIT LookChanged();
}

void PanelWithBackground::ShowPanel(float duration, bool showBackground, Action callback)
{
    const bool dims = showBackground || GetOptions().openAnimation == AnimationType::None;
    FadeBackground(dims ? 1 : 0, duration);
    BasePanel::ShowPanel(duration, false, std::move(callback));
}

void PanelWithBackground::HidePanel(Action callback, float duration)
{
    if (IsClosing())
        return;
    FadeBackground(0, duration);
    BasePanel::HidePanel(std::move(callback), duration);
}

// A panel that fades takes its background along, so that needs no fade of its own.
void PanelWithBackground::FadeBackground(float target, float duration)
{
    _backgroundFade.Kill();
    const AnimationType animation = GetOptions().openAnimation;
    if (animation == AnimationType::Fade || animation == AnimationType::None)
        _backgroundAlpha = target;
    else
        _backgroundFade = Animate(duration, [this, target, from = _backgroundAlpha](float progress) {
            _backgroundAlpha = Lerp(from, target, progress);
        });
}

} // namespace Canasta

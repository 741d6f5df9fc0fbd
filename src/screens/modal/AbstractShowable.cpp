#include "screens/modal/AbstractShowable.h"

#include "engine/qt/Convert.h"
#include "table/sound/SoundManager.h"

#include <ranges>

namespace Canasta
{
namespace
{

using namespace Engine;

struct WindowStack
{
    std::vector<Handle<AbstractShowable>> windows;
    Event<> changed;
};

} // namespace

AbstractShowable::AbstractShowable(std::string qmlFile, UiLayer layer)
{
    _view.emplace(std::move(qmlFile), *this, layer);
}

std::vector<Handle<AbstractShowable>>& AbstractShowable::ActiveWindows()
{
    return PerRun<WindowStack>().windows;
}

Event<>& AbstractShowable::OnActiveWindowsChanged()
{
    return PerRun<WindowStack>().changed;
}

bool AbstractShowable::IsOpen() const
{
    return _visibilityState == VisibilityState::AnimatingShow || _visibilityState == VisibilityState::Shown;
}

float AbstractShowable::WidthInPoints() const
{
    return Screen().Size().x / Screen().PixelsPerDp();
}

float AbstractShowable::HeightInPoints()
{
    return Screen().Size().y / Screen().PixelsPerDp();
}

void AbstractShowable::SetTitle(const std::string& text)
{
    _title = ToQt(text);
    Q_EMIT changed();
}

void AbstractShowable::Start()
{
    Initialize();
    if (showOnStart)
        Show();
}

void AbstractShowable::Initialize()
{
    if (_initialized)
        return;
    FixInitialPosition(showTransitionAnimation, true);
    Setup();
    _initialized = true;
}

void AbstractShowable::Show()
{
    Initialize();
    if (!IsOpen())
    {
        AboutToShow();
        JoinActiveWindows();
        Animate(true);
    }
    if (_view && AreContentsActive())
        _view->Show();
}

void AbstractShowable::Hide()
{
    if (!IsOpen())
        return;
    _transition.Kill();
    LeaveActiveWindows();
    AboutToHide();
    Animate(false);
}

void AbstractShowable::close()
{
    if (IsOpen())
        Guarded([this] { OnCloseClicked(); });
}

void AbstractShowable::tapBlocker()
{
    if (IsOpen() && closeOnBlockerClick)
        Guarded([this] { OnBlockerClicked(); });
}

void AbstractShowable::OnCloseClicked()
{
    PlayButtonSound();
    Hide();
}

void AbstractShowable::AboutToShow()
{
    Tessel::BackButtonController::Instance()->Register(this);
    OnBeforeShow();
    InvokeIfSet(OnBeforeShowEvent);
}

void AbstractShowable::AboutToHide()
{
    if (auto* backKey = Tessel::BackButtonController::UnsafeInstance())
        backKey->Unregister(this);
    OnBeforeHide();
    InvokeIfSet(OnBeforeHideEvent);
}

void AbstractShowable::CompleteShow()
{
    SetState(VisibilityState::Shown);
    OnShown();
    InvokeIfSet(OnShownEvent);
}

void AbstractShowable::CompleteHide()
{
    SetState(VisibilityState::Hidden);
    if (_view)
        _view->Hide();
    Guarded([this] { OnHidden(); });
    Guarded([this] { InvokeIfSet(OnHiddenEvent); });
    if (destroyOnClose)
        DestroyObject();
}

// Whatever the window holds while it is open, such as a ban on ads, must not outlive it.
void AbstractShowable::OnDestroy()
{
    _view.reset();
    if (Runtime::Current().IsQuitting())
        return;
    LeaveActiveWindows();
    if (IsOpen())
        AboutToHide();
    if (AreContentsActive())
        CompleteHide();
    OnBeforeDestroy();
}

void AbstractShowable::JoinActiveWindows()
{
    if (!ShareCommonBlocker || std::ranges::count(ActiveWindows(), this, &Handle<AbstractShowable>::Get) > 0)
        return;
    ActiveWindows().emplace_back(this);
    OnActiveWindowsChanged().Raise();
}

void AbstractShowable::LeaveActiveWindows()
{
    if (ShareCommonBlocker && std::erase(ActiveWindows(), Handle(this)) > 0)
        OnActiveWindowsChanged().Raise();
}

AbstractShowable* AbstractShowable::FindPreviousWindow() const
{
    for (const Handle<AbstractShowable>& window : ActiveWindows() | std::views::reverse)
        if (window && window != this && window->ShareCommonBlocker && window->hasBlocker)
            return window.Get();
    return nullptr;
}

Vec2 AbstractShowable::TravelOf(TransitionAnimation animation) const
{
    switch (animation)
    {
    case TransitionAnimation::SwipeLeft: return {-WidthInPoints(), 0};
    case TransitionAnimation::SwipeRight: return {WidthInPoints(), 0};
    case TransitionAnimation::SwipeUp: return {0, HeightInPoints()};
    case TransitionAnimation::SwipeDown: return {0, -HeightInPoints()};
    default: return {};
    }
}

// Sets both the place and the opacity, because a window may come in one way and leave in another.
void AbstractShowable::FixInitialPosition(TransitionAnimation animation, bool showing)
{
    _offset = showing ? -TravelOf(animation) : Vec2();
    _alpha = showing && animation == TransitionAnimation::Fade ? 0 : 1;
    _blockerAlpha = hasBlocker && !showing ? 1 : 0;
    Q_EMIT moved();
}

void AbstractShowable::Animate(bool showing)
{
    const TransitionAnimation animation = showing ? showTransitionAnimation : hideTransitionAnimation;
    const float seconds = showing ? showAnimationDuration : hideAnimationDuration;
    const auto complete = [this, showing] { showing ? CompleteShow() : CompleteHide(); };

    FixInitialPosition(animation, showing);
    SetState(showing ? VisibilityState::AnimatingShow : VisibilityState::AnimatingHide);
    _transition.Kill();
    HandOverBlocker(showing, seconds);
    if (animation == TransitionAnimation::None)
        return complete();

    const Vec2 toOffset = showing ? Vec2() : TravelOf(animation);
    const float toAlpha = !showing && animation == TransitionAnimation::Fade ? 0 : 1;
    _transition = Tween(*this, seconds, [this, offset = _offset, alpha = _alpha, toOffset, toAlpha](float t) {
        _offset = Lerp(offset, toOffset, t);
        _alpha = Lerp(alpha, toAlpha, t);
        Q_EMIT moved();
    });
    _transition.SetEase(showing ? easeInAnimType : easeOutAnimType).SetTimeKind(GetTimeKind()).OnComplete(complete);
}

void AbstractShowable::HandOverBlocker(bool showing, float seconds)
{
    if (!hasBlocker)
        return;
    if (AbstractShowable* previous = FindPreviousWindow())
        previous->FadeBlocker(showing ? 0 : 1, seconds, GetTimeKind());
    FadeBlocker(showing ? 1 : 0, seconds, GetTimeKind());
}

void AbstractShowable::FadeBlocker(float alpha, float seconds, TimeKind time)
{
    _blockerFade.Kill();
    _blockerFade = TweenValue(*this, _blockerAlpha, alpha, seconds, [this](float value) {
        _blockerAlpha = value;
        Q_EMIT moved();
    });
    _blockerFade.SetEase(Ease::OutCirc).SetTimeKind(time);
}

void AbstractShowable::SetState(VisibilityState state)
{
    _visibilityState = state;
    Q_EMIT changed();
}

} // namespace Canasta

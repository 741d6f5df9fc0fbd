#pragma once

#include "Tessel/events/BackButtonController.h"
#include "engine/core/Event.h"
#include "engine/qt/QmlView.h"
#include "engine/routines/Tween.h"

#include <QObject>
#include <QPointF>

#include <optional>

namespace Canasta
{

enum class VisibilityState
{
    AnimatingShow,
    Shown,
    AnimatingHide,
    Hidden
};

/// A swipe is named after the way in which the contents travel.
enum class TransitionAnimation
{
    None,
    SwipeLeft,
    SwipeRight,
    SwipeUp,
    SwipeDown,
    Fade
};

/// The base of every modal window: its life cycle, its transitions, the blocker behind it and the back key.
class AbstractShowable : public QObject, public Engine::Component, public Tessel::IBackButtonListener
{
    Q_OBJECT
    Q_PROPERTY(QString title READ GetTitle NOTIFY changed)
    Q_PROPERTY(bool contentsActive READ AreContentsActive NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsOpen NOTIFY changed)
    Q_PROPERTY(bool hasCloseButton MEMBER showCloseButton NOTIFY changed)
    Q_PROPERTY(float alpha READ GetAlpha NOTIFY moved)
    Q_PROPERTY(float blockerAlpha READ GetBlockerAlpha NOTIFY moved)
    Q_PROPERTY(QPointF offset READ GetOffset NOTIFY moved)

public:
    Engine::Action OnBeforeShowEvent, OnShownEvent, OnBeforeHideEvent, OnHiddenEvent;

    bool ignoreTimeScale = false;
    bool showOnStart = false;
    bool destroyOnClose = false;
    bool showCloseButton = false;
    bool hasBlocker = true;
    bool closeOnBlockerClick = true;
    /// Of a stack of such windows, only the newest dims the screen.
    bool ShareCommonBlocker = false;

    TransitionAnimation showTransitionAnimation = TransitionAnimation::Fade;
    float showAnimationDuration = 0.2f;
    Engine::Ease easeInAnimType = Engine::Ease::InQuint;
    TransitionAnimation hideTransitionAnimation = TransitionAnimation::Fade;
    float hideAnimationDuration = 0.2f;
    Engine::Ease easeOutAnimType = Engine::Ease::OutQuint;

    /// The open windows that share the common blocker, the newest last.
    static std::vector<Engine::Handle<AbstractShowable>>& ActiveWindows();
    static Engine::Event<>& OnActiveWindowsChanged();

    /// Runs Setup, once.
    void Initialize();
    /// An open window only comes to the front.
    void Show();
    void Hide();
    void SetTitle(const std::string& text);
    void OnBackButtonPressed() override { OnCloseClicked(); }

    VisibilityState GetVisibilityState() const { return _visibilityState; }
    /// Showing or shown.
    bool IsOpen() const;
    bool AreContentsActive() const { return _visibilityState != VisibilityState::Hidden; }
    QString GetTitle() const { return _title; }
    float GetAlpha() const { return _alpha; }
    float GetBlockerAlpha() const { return _blockerAlpha; }
    /// In dp, with y downwards.
    QPointF GetOffset() const { return {_offset.x, -_offset.y}; }
    virtual float WidthInPoints() const;
    static float HeightInPoints();

    Q_INVOKABLE void close();
    Q_INVOKABLE void tapBlocker();

Q_SIGNALS:
    void changed();
    void moved();

protected:
    /// A window that is drawn inside another has no QML file of its own.
    AbstractShowable() = default;
    AbstractShowable(std::string qmlFile, Engine::UiLayer layer);

    virtual void Setup() = 0;
    virtual void OnBlockerClicked() { OnCloseClicked(); }
    /// Every way of closing leads here.
    virtual void OnCloseClicked();
    virtual void OnBeforeShow() {}
    virtual void OnShown() {}
    virtual void OnBeforeHide() {}
    virtual void OnHidden() {}
    virtual void DestroyObject() { GetObject().Destroy(); }
    virtual void OnBeforeDestroy() {}

    void AboutToShow();
    void Start() override;
    void OnDestroy() override;

private:
    void AboutToHide();
    void CompleteShow();
    void CompleteHide();
    void JoinActiveWindows();
    void LeaveActiveWindows();
    AbstractShowable* FindPreviousWindow() const;

    Engine::Vec2 TravelOf(TransitionAnimation animation) const;
    void FixInitialPosition(TransitionAnimation animation, bool showing);
    void Animate(bool showing);
    void HandOverBlocker(bool showing, float seconds);
    void FadeBlocker(float alpha, float seconds, Engine::TimeKind time);
    void SetState(VisibilityState state);
    Engine::TimeKind GetTimeKind() const { return ignoreTimeScale ? Engine::TimeKind::Real : Engine::TimeKind::Game; }

    VisibilityState _visibilityState = VisibilityState::Hidden;
    bool _initialized = false;
    QString _title;
    float _alpha = 1;
    float _blockerAlpha = 0;
    Engine::Vec2 _offset;
    Engine::Tween _transition;
    Engine::Tween _blockerFade;
    std::optional<Engine::QmlView> _view;
};

/// For a window that fills the screen and has nothing to set up.
class BaseFullScreenModal : public AbstractShowable
{
public:
    explicit BaseFullScreenModal(std::string qmlFile) : AbstractShowable(std::move(qmlFile), Engine::UiLayer::Modals) {}

protected:
    void Setup() override {}
};

} // namespace Canasta

#pragma once

#include "Tessel/events/BackButtonController.h"
#include "engine/qt/QmlView.h"
#include "engine/routines/Tween.h"

#include <QObject>
#include <QRectF>

namespace Canasta
{

/// A panel of the game's screen. Its view is on while it shows, and holds one container that slides, grows or fades in
/// and out. PanelDialog.qml binds all of that for a panel that is a dialog.
class BasePanel : public QObject, public Engine::Component, public Tessel::IBackButtonListener
{
    Q_OBJECT
    Q_PROPERTY(float alpha READ GetAlpha NOTIFY LookChanged)
    Q_PROPERTY(QPointF offset READ GetOffset NOTIFY LookChanged)
    Q_PROPERTY(float scale READ GetScale NOTIFY LookChanged)
    Q_PROPERTY(float backgroundAlpha READ GetBackgroundAlpha NOTIFY LookChanged)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY LookChanged)
    Q_PROPERTY(bool showing READ IsShowing NOTIFY LookChanged)
    Q_PROPERTY(QRectF area READ GetArea NOTIFY LookChanged)

public:
    /// The two sideways slides are named after where they lead: SlideFromLeft enters from the right.
    enum class AnimationType
    {
        Fade,
        SlideUp,
        SlideFromLeft,
        SlideFromRight,
        SlideFromTop,
        Scale,
        None
    };

    struct Options
    {
        AnimationType openAnimation = AnimationType::SlideUp;
        /// Needs `unscaledTime`. Closing sets the time scale to 1, whatever it was before.
        bool pauseGameOnOpen = false;
        bool unscaledTime = false;
        bool accomodateForSafeArea = true;
        bool oneAndAHalfSafeArea = false;
        /// While it shows, the back key goes to OnBackButtonPressed.
        bool takesBackKey = false;
        Engine::UiLayer layer = Engine::UiLayer::Panels;
    };

    static constexpr float DefaultDuration = 0.2f;

    BasePanel(std::string qmlFile, Options options);

    /// A negative duration is the default. Each of the two stops the animation under way, whose callback then never
    /// runs; only a hide during a hide is ignored.
    virtual void ShowPanel(float duration = -1, bool showBackground = true, Engine::Action callback = {});
    virtual void HidePanel(Engine::Action callback = {}, float duration = -1);
    virtual void OnNewGame() { HidePanel(); }
    void OnBackButtonPressed() override { HidePanel(); }

    /// From the end of the opening to the end of the closing.
    bool IsPanelOpen() const { return _isPanelOpen; }
    /// From the start of the opening to the start of the closing.
    bool IsShowing() const { return _phase == Phase::Opening || _phase == Phase::Open; }
    bool IsOnScreen() const { return _view.IsVisible(); }
    bool IsInteractable() const { return _phase == Phase::Open || _phase == Phase::Closed; }

    float GetAlpha() const { return _alpha; }
    /// From the container's place, in dp, with y growing downwards.
    QPointF GetOffset() const { return _offset; }
    float GetScale() const { return _scale; }
    /// A share of the dimming's full strength, which a plain panel keeps.
    virtual float GetBackgroundAlpha() const { return 1; }
    /// The room for the container, in dp.
    QRectF GetArea() const;

Q_SIGNALS:
    void LookChanged();

protected:
    const Options& GetOptions() const { return _options; }
    bool IsClosing() const { return _phase == Phase::Closing; }
    /// For a panel that is simply there from the start.
    void ShowWithoutAnimation();
    /// On this panel's clock and with the ease of all panels. The view follows each step.
    Engine::Tween Animate(float duration, std::function<void(float)> apply);

private:
    enum class Phase
    {
        Closed,
        Opening,
        Open,
        Closing
    };

    void Begin(Phase phase);
    void Play(float duration, Engine::Action completion);
    QPointF GetOffscreenOffset() const;
    void ResetContainer();
    void FinishOpening();
    void FinishClosing();

    Options _options;
    Phase _phase = Phase::Closed;
    bool _isPanelOpen = false;
    float _alpha;
    QPointF _offset;
    float _scale = 1;
    Engine::Tween _animation;
    Engine::QmlView _view;
};

/// A panel whose dimming of the screen fades in and out with it.
class PanelWithBackground : public BasePanel
{
    Q_OBJECT

public:
    using BasePanel::BasePanel;

    void ShowPanel(float duration = -1, bool showBackground = true, Engine::Action callback = {}) override;
    void HidePanel(Engine::Action callback = {}, float duration = -1) override;
    float GetBackgroundAlpha() const override { return _backgroundAlpha; }

private:
    void FadeBackground(float target, float duration);

    float _backgroundAlpha = 0;
    Engine::Tween _backgroundFade;
};

} // namespace Canasta

/*
 * Shows a layer that takes taps while an ad is opening, and runs a stored action when a tap is
 * accepted. Show starts the clock and listens for the ad, HandleTap decides by both, and Hide ends
 * the listening and gives up the action.
 */
#include "Tessel/Modules/Advertisement/ui/BlockerActivator.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"
#include "engine/time/FrameTime.h"
#include "platform/Sdk.h"
#include "platform/firebase/ICrashlyticsSdk.h"

namespace Tessel
{

void BlockerActivator::Show(Engine::Action onTap)
{
    Debug::Log("[Ads] Blocker was shown");
    // The time and the flag are set anew at each showing, or an earlier ad would let the first tap
    // through.
    _blockerShownTimestamp = Engine::Time().Now(Engine::TimeKind::Real);
    _wasAdShown = false;
    _callbackAction = std::move(onTap);
    GetObject().SetActive(true);
    _view.Show();
    EventManager::Instance().OnShowFullScreenBanner.Subscribe(*this, [this] { _wasAdShown = true; });
}

void BlockerActivator::Hide(bool withCallback)
{
    Debug::Log("[Ads] Blocker was hidden");
    EventManager::Instance().OnShowFullScreenBanner.Unsubscribe(*this);
    GetObject().SetActive(false);
    _view.Hide();

    // Taken out first, because the action may show the blocker again for another ad.
    const Engine::Action action = std::exchange(_callbackAction, nullptr);
    if (withCallback)
        Engine::InvokeIfSet(action);
}

float BlockerActivator::ElapsedTime() const
{
    return static_cast<float>(Engine::Time().Now(Engine::TimeKind::Real) - _blockerShownTimestamp);
}

void BlockerActivator::tap()
{
    Engine::Guarded([this] { HandleTap(); });
}

void BlockerActivator::Update()
{
    const QColor visibleColor = QColor::fromRgbF(1, 0, 0, 0.5f);
    const QColor enabledColor = QColor::fromRgbF(0, 1, 0, 0.5f);
    const QColor color = !_isVisible ? Qt::transparent : ShouldHandleTaps() ? enabledColor : visibleColor;
    // exchange returns the former color, so the signal goes out only on a change, not at each
    // update.
    if (std::exchange(_debugColor, color) != color)
        Q_EMIT DebugColorChanged();
}

// With no ad shown, a tap at 1.2 seconds is ignored and one at 3 seconds hides the blocker and
// runs the action. Once the ad was shown, no wait applies.
void BlockerActivator::HandleTap()
{
    if (!_wasAdShown && !ShouldHandleTaps())
        return;

    const std::string line =
        fmt::format("Blocker used, tap at {0:.3f} interstitial {1}shown", ElapsedTime(), _wasAdShown ? "" : "not ");
    Platform::Sdk<Platform::ICrashlyticsSdk>().Log(line);
    Debug::Log(line);
    Hide(true);
}

} // namespace Tessel

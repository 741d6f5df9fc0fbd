/*
 * Rebuilds a text from the timer handlers of the four ad units on each update and signals QML only
 * when it differs from the last one.
 */
#include "Tessel/Modules/Advertisement/ui/TimerDebugger.h"

#include "Tessel/Modules/Advertisement/Ads.h"
#include "Tessel/Modules/Advertisement/units/AdTimer.h"
#include "Tessel/Utilities/UiUtilities.h"

namespace Tessel
{

void TimerDebugger::Update()
{
    std::string timers;
    // A null wrapper, or a unit that answers null for its handler as EmptyBanner does, adds
    // nothing to the text.
    for (const IAdWrapper* wrapper :
         std::initializer_list<const IAdWrapper*>{Ads::Footer(), Ads::Mrec(), Ads::Interstitial(), Ads::Rewarded()})
        if (const AdTimersHandler* handler = wrapper ? wrapper->GetUnit()->GetTimersHandler() : nullptr)
            timers += handler->ToString() + '\n';
    if (timers.empty())
        timers = "TimerDebugger doesn't support the currently loaded classes.";

    const QString text = QString::fromStdString(UiUtilities::Bold("Ad Timers") + '\n' + timers).trimmed();
    if (std::exchange(_text, text) != text)
        Q_EMIT TextChanged();
}

} // namespace Tessel

/*
 * Keeps one footer height for the run, saves each change in the preferences and announces it. The
 * supplier's event and Initialize both end in ForceUpdateValue, the one place that stores and
 * raises.
 */
#include "Tessel/device/BannerHeightProvider.h"

#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/Mediator.h"
#include "engine/Runtime.h"
#include "engine/io/PreferenceStore.h"

#include <cmath>

namespace Tessel::BannerHeightProvider
{
namespace
{

using Engine::Prefs;

struct Footer : Engine::Object
{
    // Unset until the first read or update. An unset height equals no number, so a first update
    // counts as a change even when it is 0.
    std::optional<int> height;
    Engine::Event<int> onChanged;
};

Footer& TheFooter()
{
    return Engine::PerRun<Footer>();
}

} // namespace

Engine::Event<int>& OnFooterHeightChanged()
{
    return TheFooter().onChanged;
}

void Initialize(IBannerHeightSupplier& supplier)
{
    supplier.OnFooterHeightChanged.Subscribe(TheFooter(), ForceUpdateValue);
    const bool isStored = Prefs().HasKey(LastFooterHeightKey);
    ForceUpdateValue(isStored ? Prefs().GetInt(LastFooterHeightKey) : supplier.FooterHeight());
}

int FooterHeight()
{
    // Fills the height in without saving or raising it, so a later update to the same value passes
    // silently.
    std::optional<int>& height = TheFooter().height;
    // lrint rounds halves to even.
    if (!height)
        height = Prefs().HasKey(LastFooterHeightKey) ? Prefs().GetInt(LastFooterHeightKey)
                                                     : static_cast<int>(std::lrint(DefaultHeightInPixels()));
    return *height;
}

void ForceUpdateValue(int height)
{
    // The new height is in place before anyone is told, so a listener that reads FooterHeight gets
    // it, and one that sets the same height again stops here.
    if (std::exchange(TheFooter().height, height) == height)
        return;

    Prefs().SetInt(LastFooterHeightKey, height);
    if (auto* mediator = MediatorLocator::Resolve<ICoreEvent>())
        mediator->Raise(FooterHeightChanged(height));
    OnFooterHeightChanged().Raise(height);
    Debug::LogFormat("[BannerHeightProvider]: FooterHeightSet: {0}", height);
}

float DefaultHeightInPixels()
{
    return Native::AdDefaultHeightInPx();
}

} // namespace Tessel::BannerHeightProvider

#pragma once

#include "Tessel/Modules/CrossPromotion/CrossPromo.h"
#include "Tessel/Modules/CrossPromotion/CrossPromoAnalyticsHelper.h"
#include "engine/core/Event.h"

namespace Tessel
{

/// One promoted game at a time, for a button or a row to wear. All of them share one rotation.
class AFeaturedIconHandler : public Engine::Component, public ICrossPromoMediaResolver
{
public:
    Engine::Event<> OnImageChanged;

    /// None before the first refresh.
    const std::optional<GameEntry>& CurrentEntry() const { return _currentEntry; }
    /// The picture's path in assets/. While it is empty, the host shows its placeholder.
    std::string Image() const { return _currentEntry ? _currentEntry->Icon : std::string(); }

    /// Shows and reports the next game. While there is none to show, the image stays.
    void RefreshIcon()
    {
        CrossPromo* module = CrossPromo::IfReady();
        if (!module || module->Entries().empty())
            return;
        _currentEntry = module->NextEntry();
        OnImageChanged.Raise();
        CrossPromoAnalyticsHelper::DispatchResourceImpression(*this, _currentEntry->Id, _currentEntry->TrackId);
    }

protected:
    void Start() override { RefreshIcon(); }

private:
    std::optional<GameEntry> _currentEntry;
};

class SettingsFeaturedIconHandler : public AFeaturedIconHandler
{
public:
    CrossPromoMediaTypes CrossPromoMedia() const override { return CrossPromoMediaTypes::SettingsButtonIcon; }
};

} // namespace Tessel

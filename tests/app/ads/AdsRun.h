#pragma once

#include "Tessel/Modules/Advertisement/Ads.h"
#include "Tessel/config/AppDeclination.h"
#include "engine/qt/DeviceWindow.h"
#include "platform/desktop/ads/DesktopAd.h"
#include "support/Ui.h"
#include "support/app/AppRun.h"

#include <gmock/gmock.h>

namespace Testing
{

/// The app's framework on a QA phone with test ads, and no game, so that nothing else asks for an ad or bans one.
class AdsRun : public AppRun
{
public:
    AdsRun() : AppRun(R"({"base": "qa"})") { WithWindow = true; }

    /// The remote section.
    Engine::Json Config = Engine::Json::object();
    Ui Screen{*this};

    void Start(const Engine::Action& prepare = {});

    static void Script(const std::string& request, Platform::Conduct conduct)
    {
        Platform::DesktopDevice::Current().Script(request, conduct);
    }

    /// The parameters of each such Firebase event.
    std::vector<Engine::Json> Events(const std::string& name) const;

protected:
    void InstallServices(Engine::Runtime& runtime) override;
};

} // namespace Testing

#pragma once

#include "Tessel/patterns/PreloadedAssetSingleton.h"

#include <string>

namespace Tessel
{

/// The framework's own configuration, the same on every platform.
struct TesselConfig : PreloadedAssetSingleton<TesselConfig>
{
    static constexpr const char* AssetName = "TesselConfig";

    /// The names of the assets that list the promoted games.
    struct CrossPromoConfig
    {
        std::string AndroidDatabase;
        std::string IosDatabase;
    };

    /// QML files, by their path in src/.
    struct TemplatesConfig
    {
        std::string TesselLoadingScreen;
        std::string FullscreenAdInteractionBlocker;
    };

    CrossPromoConfig CrossPromo;
    TemplatesConfig Templates;
    std::string DefaultFontAsset;
    /// The public world-time service. Without a host the online clock makes no request.
    std::string TimeServiceHost;
    /// The app whose presence marks a tester's device.
    std::string TestAppId = "org.quivbel.hybrida.qaprobe";
    /// Where testers send tokens and logs.
    std::string QaMailbox;
};

BOOST_DESCRIBE_STRUCT(TesselConfig::CrossPromoConfig, (), (AndroidDatabase, IosDatabase))
BOOST_DESCRIBE_STRUCT(TesselConfig::TemplatesConfig, (), (TesselLoadingScreen, FullscreenAdInteractionBlocker))
BOOST_DESCRIBE_STRUCT(TesselConfig, (),
                      (CrossPromo, Templates, DefaultFontAsset, TimeServiceHost, TestAppId, QaMailbox))

} // namespace Tessel

#pragma once

#include "Tessel/patterns/PreloadedAssetSingleton.h"

#include <string>

namespace Tessel
{

/// What the Facebook SDK is started with.
struct FacebookSettings : PreloadedAssetSingleton<FacebookSettings>
{
    static constexpr const char* AssetName = "FacebookSettings";

    std::string AppId;
    std::string ClientToken;
    bool Cookie = false;
    bool Status = false;
    bool Xfbml = false;
    bool FrictionlessRequests = false;
};
BOOST_DESCRIBE_STRUCT(FacebookSettings, (), (AppId, ClientToken, Cookie, Status, Xfbml, FrictionlessRequests))

} // namespace Tessel

// What the share manager needs of a platform. Any image or callback may be left out.
#pragma once

#include "Tessel/Utilities/TextureHelpers.h"

#include <boost/describe/enum.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tessel
{

/// Spelt as the remote configuration spells them. `facebook` is the Messenger app.
BOOST_DEFINE_ENUM_CLASS(SharingApp, facebook, whatsapp)

/// Is told whether the share succeeded.
using ShareCallback = std::function<void(bool)>;

class ISharePlatform
{
public:
    virtual ~ISharePlatform() = default;

    virtual std::string FacebookMessengerId() const = 0;
    virtual std::string WhatsAppId() const = 0;
    virtual void Share(SharingApp app, const std::string& textToShare, const TextureRef& imageToShare,
                       ShareCallback onShareCallback) = 0;
    virtual void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                             const TextureRef& imageToShare, const std::vector<std::string>& priorityArray) = 0;
};

namespace SharePlatformFactory
{

std::unique_ptr<ISharePlatform> Create();

} // namespace SharePlatformFactory

namespace SharingIosHelper
{

void ShowChooser(const std::string& message, const TextureRef& image, ShareCallback onShared);
/// For the iOS side to call when its sheet closes.
void OnShared(bool succeeded);

} // namespace SharingIosHelper

namespace SharingAndroidHelper
{

void OpenChooser(const std::string& title, const std::string& message, const std::string& subject,
                 const std::vector<std::uint8_t>& imageBytes, const std::vector<std::string>& priorityArray);

} // namespace SharingAndroidHelper
} // namespace Tessel

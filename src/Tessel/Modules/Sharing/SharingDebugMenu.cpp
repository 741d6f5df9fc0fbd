/*
 * Tries out sharing by hand, either through the manager's whole path or on the platform directly.
 * Init has to be pressed first unless the app has already initialized the manager, because the
 * platform does not exist before that.
 */
#include "Tessel/Modules/Sharing/SharingDebugMenu.h"

#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"
#include "Tessel/Modules/Sharing/ShareManager.h"

namespace Tessel
{
namespace
{

constexpr const char* TestText = "Test text to share";

void ShareTo(SharingApp app)
{
    // Passes no picture and no callback, so a failure does not lead on to the next app.
    if (ISharePlatform* platform = ShareManager::Instance().GetSharePlatform())
        platform->Share(app, TestText, nullptr, {});
}

void ShowChooser()
{
    if (ISharePlatform* platform = ShareManager::Instance().GetSharePlatform())
        platform->ShowChooser("Test title", TestText, {}, nullptr, {});
}

} // namespace

void SharingDebugMenu::Start()
{
    AddButton("Init", [] { ShareManager::Instance().Initialize(RemoteConfig::Instance()); });
    AddButton("Share", [] { ShareManager::Instance().Share(); });
    AddButton("Share WhatsApp", [] { ShareTo(SharingApp::whatsapp); });
    AddButton("Share Facebook", [] { ShareTo(SharingApp::facebook); });
    AddButton("Share chooser", ShowChooser);
}

} // namespace Tessel

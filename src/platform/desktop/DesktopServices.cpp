#include "platform/desktop/DesktopServices.h"

#include "platform/Sdk.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/firebase/DesktopCrashlytics.h"

namespace Platform
{

void InstallServices([[maybe_unused]] DesktopDevice& device)
{
    InstallSdk<ICrashlyticsSdk>(std::make_shared<DesktopCrashlytics>());
}

} // namespace Platform

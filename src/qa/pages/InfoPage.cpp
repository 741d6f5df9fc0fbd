/*
 * Builds a page of build, device and Firebase installation details, with a profiler switch and
 * buttons to mail or log the Firebase values. Start lays the rows out once. The build text is
 * computed there and then, while the module state and the identity are handed over as functions.
 * The token and id come from one helper, which the on-screen text and the mailed or logged text
 * share.
 */
#include "qa/pages/InfoPage.h"

#include "Tessel/Utilities/Layout/SmallComponents.h"
#include "Tessel/Utilities/UiUtilities.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/config/Version.h"
#include "Tessel/device/NativeAndroid.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/localization/Language.h"
#include "Tessel/services/IFirebaseInstallations.h"
#include "Tessel/startup/TesselInitializer.h"
#include "qa/BuildInfo.h"
#include "qa/QaMail.h"
#include "qa/ui/ProfilerOverlay.h"

#include <QSysInfo>

namespace Tessel
{
namespace
{

using ColorUtilities::ToGray;
using Engine::Build;
using UiUtilities::AppendValue;

// Either value can be absent independently of the other, so readers must handle an empty optional.
struct Identity
{
    std::optional<std::string> token;
    std::optional<std::string> id;
};

Identity InstallationIdentity()
{
    // With no installations service registered, both values come back empty, the same as a service
    // that has neither yet.
    const auto* installations = ServiceLocator<IFirebaseInstallations>::Instance();
    return installations ? Identity{installations->Token(), installations->Id()} : Identity{};
}

// The order of the tests matters: a stored exception wins over an unfinished start, so a failed
// initializer shows red and not yellow. Yellow means missing, not collected or not initialized;
// cyan means initialized with the asynchronous part still pending; green means both are done.
Engine::Color ModulesState()
{
    const TesselInitializer* initializer = TesselInitializer::Instance();
    if (initializer && initializer->GetException())
        return {1, 0, 0};
    if (!initializer || !initializer->ModulesCollected() || !initializer->Initialized())
        return {1, 235.0f / 255, 4.0f / 255};
    return initializer->AsyncInitialized() ? Engine::Color{0, 1, 0} : Engine::Color{0, 1, 1};
}

std::string BuildAndDeviceInfo()
{
    std::vector<std::string> options;
    // Turns the options into their enum names, which are joined with commas further down.
    std::ranges::transform(BuildOptions::GetBuildOptions(), std::back_inserter(options), Engine::EnumName<BuildOption>);

    std::string text;
    AppendValue(text, "Company Name ", AppDeclinationManager::Required().CompanyName);
    AppendValue(text, "Product Name ", Build().productName);
    AppendValue(text, "Identifier ", Build().packageId);
    AppendValue(text, "Version ", Build().version);
    AppendValue(text, "Build Number", BuildNumber::GetBuildNumber());
    AppendValue(text, "BuildGUID", Build().buildId);
    AppendValue(text, "Build Options", Engine::Join(options, ", "));
    AppendValue(text, "Device.language ", LocalizationController::SystemLanguage());
    AppendValue(text, "QSysInfo.machineHostName ", QSysInfo::machineHostName().toStdString());
    AppendValue(text, "Device.model ", Engine::Device().model);
    AppendValue(text, "Native.DeviceModel ", Native::DeviceModel());
    AppendValue(text, "Device.operatingSystem ", Engine::Device().operatingSystem);
    AppendValue(text, "Qt.qVersion ", std::string(qVersion()));
    AppendValue(text, "Os version ", NativeAndroid::GetDeviceOsVersion());
    return ToGray(text);
}

std::string IdentityInfo()
{
    // Passes the optionals on as they are, where FirebaseInfo replaces a missing value with an
    // empty string.
    const auto [token, id] = InstallationIdentity();
    std::string text;
    AppendValue(text, "Firebase Token", token);
    AppendValue(text, "Firebase Id", id);
    return ToGray(text);
}

void EmailFirebaseInfo()
{
    const std::string subject = fmt::format("Firebase info for {} v{}", Build().productName, Build().version);
    // Compose reports failure by returning false, and the tester is then told that there is no
    // composer.
    if (!QaMail::Compose(subject, InfoPage::FirebaseInfo()))
        QaMail::NotifyNoComposer();
}

} // namespace

std::string InfoPage::FirebaseInfo()
{
    const auto [token, id] = InstallationIdentity();
    // A missing value leaves its heading in place. With no token and the id "abc" the text still
    // has both headings, with "abc" under the second.
    return fmt::format("Firebase Token: \n{}\n\nFirebase Id:\n{}\n", token.value_or(""), id.value_or(""));
}

void InfoPage::Start()
{
    AddToggle("Profiler", false, [this](bool shown) { ShowProfiler(shown); });
    AddLongText("", ToGray("Ts Version: , " + Version::Get()));
    AddState("Modules State:", ModulesState);
    AddLongText("", BuildAndDeviceInfo());
    // Passes the function and not its result, so a token that arrives after the page is built can
    // still be picked up.
    AddLongText("", IdentityInfo);
    AddButton("Email Firebase Info", "EmailFirebaseInfo", EmailFirebaseInfo);
    AddButton("Log Firebase Info", "LogFirebaseInfo", [] { Debug::Log(FirebaseInfo()); });
}

void InfoPage::ShowProfiler(bool shown)
{
    // The earlier overlay goes first in both directions, so switching on twice doesn't leave two
    // overlays.
    if (_profiler)
        _profiler->Destroy();
    if (!shown)
        return;
    _profiler = &Engine::Scenes().CreatePersistentObject("Profiler");
    auto& panel = _profiler->Add<RectTransform>();
    // Needs the address of the rectangle, so the rectangle is added first; ProfilerOverlay::GetTop
    // reads its position to place the report.
    _profiler->Add<ProfilerOverlayPositioning>().rectToAdjust = &panel;
    _profiler->Add<ProfilerOverlay>();
}

} // namespace Tessel

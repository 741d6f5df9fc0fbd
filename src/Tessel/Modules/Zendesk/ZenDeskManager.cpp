/*
 * Builds the help centre's scene object once a run, opens it on request, and composes the subject
 * and body facts of support requests. Opening runs as a routine that first waits for the
 * initialised flag, so callers may ask before the load hook has run.
 */
#include "Tessel/Modules/Zendesk/ZenDeskManager.h"

#include "Tessel/Modules/Zendesk/ui/ZendeskVariants.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/Native.h"
#include "Tessel/localization/LocalizationController.h"
#include "engine/io/Resources.h"

namespace Tessel
{
namespace
{

constexpr std::chrono::milliseconds InitPollPeriod{100};

ZendeskSettings LoadSettings()
{
    auto settings = Engine::Resources::LoadAsset<ZendeskSettings>("Zendesk");
    if (!settings)
        throw std::runtime_error("The resource Zendesk is missing");
    return std::move(*settings);
}

} // namespace

IZenDeskManager& ZenDeskManager::Instance()
{
    return Engine::PerRun<ZenDeskManager>();
}

void ZenDeskManager::Initialise()
{
    auto& manager = Engine::PerRun<ZenDeskManager>();
    // The exchange sets the flag and reads its old value in one step, so a repeated call leaves
    // before it makes a second object.
    if (std::exchange(manager._initialised, true))
        return;

    const ZendeskSettings settings = LoadSettings();
    Engine::SceneObject& object = Engine::Scenes().CreateObject("Zendesk");
    object.Add<ZenDeskDontDestroy>();
    // The order follows the constructors: the start page and the form need main, and the window
    // needs all four.
    auto& main = object.Add<ZendeskMainVariant>(settings.Account);
    auto& startPage = object.Add<ZendeskHelpCenterUIVariant>(main);
    auto& article = object.Add<ZendeskArticleRenderVariant>();
    auto& support = object.Add<ZendeskSupportUIVariant>(main, settings);
    manager._ui = &object.Add<ZendeskUIVariant>(main, startPage, article, support);
    // Comes last, because Init raises OnInitUIComponents and the window subscribes to it in its
    // constructor.
    main.Init();
}

std::string ZenDeskManager::GetZendeskSubject()
{
    const AppDeclination& app = AppDeclinationManager::Required();
    // An app "Foo" of company "Bar" at version 1.2 gives "Foo Bar Android v1.2".
    return fmt::format("{} {} Android v{}", app.AppName, app.CompanyName, Engine::Build().version);
}

std::string ZenDeskManager::GetZenDeskBody()
{
    return fmt::format("App Name: {}\nDevice Model: {}\nOperation System: {}\nLanguage: {}\nDevice Language: {}\n"
                       "Country: {}\nApp Version: {}\nScreen Dimension: {} x {} pixels",
                       AppDeclinationManager::Required().AppName, Native::DeviceModel(),
                       Engine::Device().operatingSystem, Engine::EnumName(LocalizationController::CurrentLanguage()),
                       Engine::EnumName(LocalizationController::SystemLanguage()), Native::CountryCode(),
                       Engine::Build().version, Engine::Screen().width, Engine::Screen().height);
}

void ZenDeskManager::OpenHelpCenter()
{
    Engine::StartRoutine(*this, OpenWhenInitialised());
}

Engine::Wait ZenDeskManager::AwaitForInit() const
{
    // Checks the flag at intervals of 100 ms.
    return Engine::Until([this] { return _initialised; }, InitPollPeriod);
}

Engine::Routine ZenDeskManager::OpenWhenInitialised()
{
    co_await AwaitForInit();
    _ui->OpenHelpCenter();
}

} // namespace Tessel

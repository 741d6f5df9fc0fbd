/*
 * Sends a recommendation to the first installed messaging app in the configured order, and to the
 * platform's chooser when none is left. Initialize has to come first: it creates the platform and
 * starts loading the configuration, from which Apply takes the app order. A share stores its
 * picture and enters ShareFrom, which hands the text to the platform together with OnShareResult;
 * a failure reported there re-enters ShareFrom one app further on. The texts are worked out at the
 * moment of use from the caller's wording, the configuration or a default.
 */
#include "Tessel/Modules/Sharing/ShareManager.h"

#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/DeviceApps.h"
#include "Tessel/device/Native.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"
#include "engine/core/Random.h"

namespace Tessel
{
namespace
{

constexpr const char* DefaultChooserTitle = "Share Via";
constexpr const char* DefaultLanguagePattern = "Default";

std::string Localized(const std::string& key)
{
    // The key doubles as the fallback, so a plain sentence in the configuration is shown as
    // written.
    return LocalizationController::Get(key, key);
}

std::optional<SharingApp> ParseApp(const std::string& entry)
{
    // A number is turned into its enumerator's name and then parsed like one: "1" becomes
    // whatsapp, as the enumerators count from 0.
    if (const std::optional<int> number = Engine::ParseInteger<int>(entry))
        return Engine::ParseEnum<SharingApp>(Engine::EnumName(static_cast<SharingApp>(*number)));
    return Engine::ParseEnum<SharingApp>(entry);
}

std::string PickOne(const std::vector<std::string>& texts)
{
    return texts.empty() ? "" : texts[Engine::Random().Range(0, static_cast<int>(texts.size()))];
}

} // namespace

TextureRef ShareManager::ShareImage()
{
    return Engine::Texture::Load(AppDeclinationManager::Required().ShareImage);
}

void ShareManager::Initialize(IRemoteConfig& remoteConfig)
{
    _sharePlatform = SharePlatformFactory::Create();
    // Runs now and again whenever OnConfigFetched is raised. It holds remoteConfig by reference,
    // which must therefore outlive the subscription.
    const auto update = [this, &remoteConfig] { Engine::StartRoutine(*this, UpdateConfig(remoteConfig)); };
    update();
    remoteConfig.OnConfigFetched.Subscribe(*this, update);
}

void ShareManager::ApplyRemoteConfig(const std::string& json)
{
    Apply(DataCache::Deserialize<std::optional<SharingConfig>>(json));
}

Engine::Routine ShareManager::UpdateConfig(const IRemoteConfig& remoteConfig)
{
    const auto section = co_await DeserializedRemoteConfigExtensions::DeserializeAsync<SharingConfig>(
        remoteConfig, RemoteConfigKey, "SHAR");
    // A missing section gives the built-in defaults, so Config is set either way;
    // ApplyRemoteConfig can instead leave it empty.
    Apply(section.value_or(SharingConfig()));
}

void ShareManager::Apply(std::optional<SharingConfig> config)
{
    Config = std::move(config);
    // Without a configuration the old order stays but is not read, because ShareFrom checks Config
    // first.
    if (Config)
        _appPriority = Native::CountryCode() == "US" ? Config->SharingAppPriorityUS : Config->SharingAppPriority;
}

void ShareManager::ShareWithCustomImage(TextureRef image, const Engine::Action& onShare,
                                        const std::string& customSharingMessage,
                                        const std::string& customSharingPopupTitle,
                                        const std::string& customSharingSubject)
{
    Share(std::move(image), onShare, customSharingMessage, customSharingPopupTitle, customSharingSubject);
}

void ShareManager::Share(const Engine::Action& onShare, const std::string& customSharingMessage,
                         const std::string& customSharingPopupTitle, const std::string& customSharingSubject)
{
    Share(ShareImage(), onShare, customSharingMessage, customSharingPopupTitle, customSharingSubject);
}

void ShareManager::Share(TextureRef image, const Engine::Action& onShare, const std::string& customSharingMessage,
                         const std::string& customSharingPopupTitle, const std::string& customSharingSubject)
{
    // Kept in a member because a later app may need it after this call has returned.
    _currentSharedImage = std::move(image);
    ShareFrom(0, onShare, {customSharingMessage, customSharingPopupTitle, customSharingSubject});
}

void ShareManager::ShareFrom(std::size_t firstIndex, const Engine::Action& onShare, const CustomTexts& custom)
{
    if (!Config || !_sharePlatform)
        return Engine::InvokeIfSet(onShare);

    for (std::size_t index = firstIndex; index < _appPriority.size(); ++index)
        if (const std::optional<SharingApp> app = InstalledApp(_appPriority[index]))
        {
            // Set before the platform is called, since the result may come back during that call
            // and OnShareResult counts on from here.
            _currentSharingAppIndex = index;
            Engine::InvokeIfSet(onShare);
            return _sharePlatform->Share(*app, Message(custom.Message), _currentSharedImage,
                                         std::bind_front(&ShareManager::OnShareResult, this));
        }

    Engine::InvokeIfSet(onShare);
    _sharePlatform->ShowChooser(Title(custom.Title), Message(custom.Message), Subject(custom.Subject),
                                _currentSharedImage, PreferredTargets());
}

// A player who backs out of one app is offered the next, and at last the sheet.
void ShareManager::OnShareResult(bool succeeded)
{
    // With two installed apps, a failure at index 0 resumes at 1 and a second one at 2, past the
    // end, which opens the chooser. The empty action keeps onShare from running twice.
    if (!succeeded)
        ShareFrom(++_currentSharingAppIndex, {}, {});
}

std::optional<SharingApp> ShareManager::InstalledApp(const std::string& entry) const
{
    const std::optional<SharingApp> app = ParseApp(entry);
    if (!app)
        return std::nullopt;
    // Relies on SharingApp having two values: whatever is not facebook is checked as WhatsApp.
    const std::string id =
        app == SharingApp::facebook ? _sharePlatform->FacebookMessengerId() : _sharePlatform->WhatsAppId();
    return DeviceApps::IsInstalled(id) ? app : std::nullopt;
}

std::string ShareManager::Message(const std::string& custom) const
{
    std::string message = custom;
    if (message.empty())
    {
        const std::string key = Config ? PickOne(Config->SharingMessages) : "";
        message = key.empty() ? LocalizationController::Get("ts_share_check_this", "Please check this app: ")
                              : Localized(key);
    }
    // The link follows a blank line and is added to a caller's own text too.
    return Config && !Config->AppLink.empty() ? message + "\n\n" + Config->AppLink : message;
}

std::string ShareManager::Title(const std::string& custom) const
{
    // A caller's title is looked up as a key, whereas Subject uses the caller's text as it is.
    if (!custom.empty())
        return Localized(custom);
    return Localized(Config && !Config->SharingPopupTitle.empty() ? Config->SharingPopupTitle : DefaultChooserTitle);
}

std::string ShareManager::Subject(const std::string& custom) const
{
    if (!custom.empty())
        return custom;
    return Config && !Config->SharingSubject.empty() ? Localized(Config->SharingSubject)
                                                     : LocalizationController::ProductName();
}

std::vector<std::string> ShareManager::PreferredTargets() const
{
    if (!Config)
        return {};

    const std::string language = Engine::EnumName(LocalizationController::SystemLanguage());
    const auto namesLanguage = [&](const SharingCountryConfig& entry) {
        // A substring test: "Chinese" would match a language named "ChineseSimplified", and an
        // empty pattern matches every language.
        return entry.SystemLangPattern && language.find(*entry.SystemLangPattern) != std::string::npos;
    };
    const auto isDefault = [](const SharingCountryConfig& entry) {
        return !entry.SystemLangPattern || entry.SystemLangPattern == DefaultLanguagePattern;
    };

    const std::vector<SharingCountryConfig>& entries = Config->CountryConfigs;
    auto winner = std::ranges::find_if(entries, namesLanguage);
    // Tried in a second search, so a language match wins even when a default entry stands before
    // it.
    if (winner == entries.end())
        winner = std::ranges::find_if(entries, isDefault);
    return winner == entries.end() ? std::vector<std::string>() : winner->SharingAppPriority;
}

} // namespace Tessel

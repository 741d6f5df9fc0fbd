// Lets the player recommend the game: straight in a messaging app if there is one, and else through the share sheet.
// For the main thread.
#pragma once

#include "Tessel/Modules/Sharing/SharePlatforms.h"
#include "Tessel/patterns/Singletons.h"
#include "Tessel/services/IRemoteConfig.h"

#include <boost/describe/class.hpp>

namespace Tessel
{

class ShareManager final : public Singleton<ShareManager>, public Engine::Object
{
public:
    static constexpr const char* RemoteConfigKey = "SharingConfig";

    struct SharingCountryConfig
    {
        /// Looked for in the English name of the device's language.
        std::optional<std::string> SystemLangPattern;
        /// The packages that the sheet should offer first.
        std::vector<std::string> SharingAppPriority;
    };

    /// The title, the subject and the messages are localization keys.
    struct SharingConfig
    {
        std::string AppLink;
        std::string SharingPopupTitle;
        std::string SharingSubject;
        std::vector<std::string> SharingMessages;
        std::vector<SharingCountryConfig> CountryConfigs;
        /// Each entry is the name or the number of a SharingApp.
        std::vector<std::string> SharingAppPriorityUS{"facebook", "whatsapp"};
        std::vector<std::string> SharingAppPriority{"whatsapp", "facebook"};
    };

    /// None until the section has been read. Without it, a share only runs its `onShare`.
    std::optional<SharingConfig> Config;

    /// The picture that the app configuration names; null when it names none.
    static TextureRef ShareImage();

    void Initialize(IRemoteConfig& remoteConfig);
    void ApplyRemoteConfig(const std::string& json);
    /// Null before Initialize.
    ISharePlatform* GetSharePlatform() const { return _sharePlatform.get(); }

    /// `onShare` runs as the share starts, whatever comes of it. An empty text takes the configured one.
    void ShareWithCustomImage(TextureRef image, const Engine::Action& onShare = {},
                              const std::string& customSharingMessage = {},
                              const std::string& customSharingPopupTitle = {},
                              const std::string& customSharingSubject = {});
    void Share(TextureRef image, const Engine::Action& onShare, const std::string& customSharingMessage,
               const std::string& customSharingPopupTitle, const std::string& customSharingSubject);
    /// With the app configuration's picture.
    void Share(const Engine::Action& onShare = {}, const std::string& customSharingMessage = {},
               const std::string& customSharingPopupTitle = {}, const std::string& customSharingSubject = {});

    /// The packages that the sheet should offer first on a device with this language.
    std::vector<std::string> PreferredTargets() const;

private:
    struct CustomTexts
    {
        std::string Message;
        std::string Title;
        std::string Subject;
    };

    Engine::Routine UpdateConfig(const IRemoteConfig& remoteConfig);
    void Apply(std::optional<SharingConfig> config);

    void ShareFrom(std::size_t firstIndex, const Engine::Action& onShare, const CustomTexts& custom);
    void OnShareResult(bool succeeded);
    std::optional<SharingApp> InstalledApp(const std::string& entry) const;

    std::string Message(const std::string& custom) const;
    std::string Title(const std::string& custom) const;
    std::string Subject(const std::string& custom) const;

    std::unique_ptr<ISharePlatform> _sharePlatform;
    std::vector<std::string> _appPriority;
    std::size_t _currentSharingAppIndex = 0;
    TextureRef _currentSharedImage;
};

BOOST_DESCRIBE_STRUCT(ShareManager::SharingCountryConfig, (), (SystemLangPattern, SharingAppPriority))
BOOST_DESCRIBE_STRUCT(ShareManager::SharingConfig, (),
                      (AppLink, SharingPopupTitle, SharingSubject, SharingMessages, CountryConfigs,
                       SharingAppPriorityUS, SharingAppPriority))

} // namespace Tessel

/*
 * Answers questions about the device, partly from the engine and partly through one INativeUtils,
 * and builds the feedback mail. OpenContactUs gets the subject and the body, each from the
 * localization table or else from a template here, and hands them to the composer, which turns
 * them into a mailto link. Lengths change between dp and pixels by the ratio of the screen's two
 * widths.
 */
#include "Tessel/device/Native.h"

#include "Tessel/device/NativeAndroid.h"
#include "Tessel/device/NativePopups.h"
#include "Tessel/device/PlatformImplementation.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/localization/LocalizationHelpers.h"
#include "engine/text/Text.h"

namespace Tessel::Native
{
namespace
{

using Engine::RuntimePlatform;

// The names in braces have to match those paired with values in GetEmailSubject, and those of the
// body template the ones in GetEmailBody.
constexpr const char* SubjectTemplate = "Feedback {appName} {companyName} {platform} v{appVersion}";
constexpr const char* BodyTemplate = "Writing a few suggestions to improve your game or just to say hi :)"
                                     "\n\n\n\n\n\n\n\n\n\n\n\n"
                                     "Contact Us Details:\n"
                                     "App Name: {appName}\n"
                                     "Device Model: {deviceModel}\n"
                                     "Operation System: {operationSystem}\n"
                                     "Language: {language}\n"
                                     "Device Language: {deviceLanguage}\n"
                                     "Country: {countryCode}\n"
                                     "App Version: {appVersion}\n"
                                     "Screen Dimension: {screenDimension}";

// Most answers come from the Android utility class. The device model and the opening of the mail
// link come from the engine.
class NativeUtils final : public INativeUtils
{
public:
    std::string PlatformName() const override { return "Android"; }
    std::string CountryCode() const override { return NativeAndroid::GetCountryCode(); }
    std::string DeviceModel() const override { return Engine::Device().model; }
    float ScreenWidthInDp() const override { return NativeAndroid::GetScreenWidthInDP(); }
    float ScreenHeightInDp() const override { return NativeAndroid::GetScreenHeightInDP(); }
    int AdDefaultHeightInDp() const override { return NativeAndroid::GetAdDefaultHeightInDp(); }
    bool IsPhone() const override { return NativeAndroid::IsPhone(); }
    bool IsTablet() const override { return NativeAndroid::IsTablet(); }
    void OpenUrl(const std::string& url, const std::string& title) override { NativeAndroid::OpenUrl(url, title); }

    bool OpenEmailComposer(const std::string& recipient, const std::string& subject, const std::string& body,
                           const Escape& escapeUrl) override
    {
        // Each part is escaped by itself, before the link is put together. Otherwise an "&" inside
        // a subject such as "Fish & Chips" would end the subject there and start another field.
        return Engine::OpenUrl(
            fmt::format("mailto:{}?subject={}&body={}", escapeUrl(recipient), escapeUrl(subject), escapeUrl(body)));
    }
};

INativeUtils& Utils()
{
    return PlatformImplementation<INativeUtils, NativeUtils>();
}

/// The table's text with the values as its parameters, or else the template with them in their named places.
std::string LocalizedMail(const std::string& key, const std::string& mailTemplate,
                          const std::vector<LocalizationStringHelper::Pair>& values)
{
    // A translated text receives the values by position and not by name, so the order of the pairs
    // is part of the agreement with the translations: moving or inserting a pair shifts the
    // parameters after it.
    std::vector<std::string> parameters;
    for (const auto& [placeholder, value] : values)
        parameters.push_back(value);
    // The template is filled in beforehand and passed as the fallback, so it needs no parameters
    // of its own.
    return LocalizationController::Get(key, LocalizationStringHelper::Apply(mailTemplate, values), parameters);
}

} // namespace

// clang-format off
bool IsAndroid()                  { return Engine::Device().platform == RuntimePlatform::Android; }
bool IsIos()                      { return Engine::Device().platform == RuntimePlatform::IOS; }
bool IsEditor()                   { return Engine::Device().platform == RuntimePlatform::Editor; }

std::string PlatformName()        { return Utils().PlatformName(); }
std::string CountryCode()         { return Utils().CountryCode(); }
std::string DeviceModel()         { return Utils().DeviceModel(); }
bool IsPhone()                    { return Utils().IsPhone(); }
bool IsTablet()                   { return Utils().IsTablet(); }
// Asks the engine directly, as do the platform checks above, so these do not depend on the
// INativeUtils in use.
bool IsNetworkAvailable()         { return Engine::IsOnline(); }

float ScreenWidthInDp()           { return Utils().ScreenWidthInDp(); }
float ScreenHeightInDp()          { return Utils().ScreenHeightInDp(); }
float AdDefaultHeightInDp()       { return static_cast<float>(Utils().AdDefaultHeightInDp()); }
float AdDefaultHeightInPx()       { return ConvertDpToPixels(AdDefaultHeightInDp()); }
// On a screen 1080 pixels and 360 dp wide, one dp is 3 pixels, so a banner of 50 dp is 150 pixels
// tall. The ratio comes from the widths but serves heights too, which holds as long as pixels are
// square. The width in dp must not be 0.
float ConvertDpToPixels(float dp) { return dp * (Engine::Screen().Size().x / ScreenWidthInDp()); }
// The inverse of the above: on the same screen 150 pixels are 150 * (360 / 1080) = 50 dp.
float ConvertPixelsToDp(float px) { return px * (ScreenWidthInDp() / Engine::Screen().Size().x); }
// clang-format on

void OpenUrl(const std::string& url, const std::string& title)
{
    Utils().OpenUrl(url, title);
}

std::string EscapeURL(const std::string& text)
{
    return Engine::EscapeUrl(text);
}

bool OpenEmailComposer(const std::string& recipient, const std::string& subject, const std::string& body)
{
    // The escaping is handed in as a function, so an implementation of INativeUtils takes it from
    // the caller.
    return Utils().OpenEmailComposer(recipient, subject, body, EscapeURL);
}

bool OpenEmailComposerOrNotify(const std::string& recipient, const std::string& subject, const std::string& body)
{
    const bool opened = OpenEmailComposer(recipient, subject, body);
    // The popup has no title and a single button without an action. The result stays false, so a
    // caller can still react to the failure.
    if (!opened)
        NativePopups::Notify("", LocalizationController::Get("NoEmailComposer"), LocalizationController::Get("Close"));
    return opened;
}

bool OpenContactUs(const std::string& recipient, const std::string& companyName)
{
    // The texts are built inside the try as well, because that step asks the platform and the
    // localization for values. A standard exception from there is logged and gives false, just
    // like a composer that did not open. No popup is shown in either case.
    try
    {
        const std::string subject = GetEmailSubject(companyName);
        return OpenEmailComposer(recipient, subject, GetEmailBody());
    }
    catch (const std::exception& error)
    {
        Debug::LogErrorFormat("Contact Company Error: {}", Engine::Describe(error));
        return false;
    }
}

std::string GetEmailSubject(const std::string& companyName)
{
    // For a translated subject the parameters are, counted from 0: the app's name, the company,
    // the platform and the version.
    return LocalizedMail("ts_contact_us_email_subject", SubjectTemplate,
                         {{"{appName}", LocalizationController::ProductName()},
                          {"{companyName}", companyName},
                          {"{platform}", PlatformName()},
                          {"{appVersion}", Engine::Build().version}});
}

std::string GetEmailBody()
{
    // A translated text has no parameter for the country, so it names it as "{countryCode}", which stays as it is
    // through the parameters' formatting (written "{{countryCode}}") and is replaced here, as in the template.
    const std::string country = CountryCode();
    // The country goes into the template before the other values and is kept out of the pairs,
    // since a pair would become one more parameter for the translations. Their parameters run from
    // 0, the app's name, to 6, the screen's size.
    const std::string body = LocalizedMail(
        "ts_contact_us_email_body", LocalizationStringHelper::ReplaceIgnoreCase(BodyTemplate, "{countryCode}", country),
        {{"{appName}", LocalizationController::ProductName()},
         {"{deviceModel}", DeviceModel()},
         {"{operationSystem}", Engine::Device().operatingSystem},
         {"{language}", Engine::EnumName(LocalizationController::CurrentLanguage())},
         {"{deviceLanguage}", Engine::EnumName(LocalizationController::SystemLanguage())},
         {"{appVersion}", Engine::Build().version},
         {"{screenDimension}", fmt::format("{0} x {1} pixels", Engine::Screen().width, Engine::Screen().height)}});
    // Matters for a translated text only: in the template the name has already been replaced, so
    // nothing is found. Case is ignored, so "{CountryCode}" in a translation works too.
    return LocalizationStringHelper::ReplaceIgnoreCase(body, "{countryCode}", country);
}

} // namespace Tessel::Native

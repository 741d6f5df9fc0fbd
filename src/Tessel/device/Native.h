// Facts about the device, its mail composer and its browser.
#pragma once

#include <functional>
#include <string>

namespace Tessel
{

class INativeUtils
{
public:
    using Escape = std::function<std::string(const std::string&)>;

    virtual ~INativeUtils() = default;

    virtual std::string PlatformName() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual float ScreenWidthInDp() const = 0;
    virtual float ScreenHeightInDp() const = 0;
    virtual int AdDefaultHeightInDp() const = 0;
    virtual bool IsPhone() const = 0;
    virtual bool IsTablet() const = 0;
    virtual bool OpenEmailComposer(const std::string& recipient, const std::string& subject, const std::string& body,
                                   const Escape& escapeUrl) = 0;
    virtual void OpenUrl(const std::string& url, const std::string& title) = 0;
};

namespace Native
{

bool IsAndroid();
bool IsIos();
bool IsEditor();

std::string PlatformName();
/// Two upper-case letters.
std::string CountryCode();
std::string DeviceModel();
bool IsPhone();
bool IsTablet();
bool IsNetworkAvailable();

float ScreenWidthInDp();
float ScreenHeightInDp();
float AdDefaultHeightInDp();
float AdDefaultHeightInPx();
float ConvertDpToPixels(float dp);
float ConvertPixelsToDp(float px);

void OpenUrl(const std::string& url, const std::string& title);
std::string EscapeURL(const std::string& text);
/// Tells whether a mail app took it.
bool OpenEmailComposer(const std::string& recipient, const std::string& subject, const std::string& body);
/// As OpenEmailComposer, and where no mail app takes it the player is told so, else the tap would have no answer.
bool OpenEmailComposerOrNotify(const std::string& recipient, const std::string& subject, const std::string& body);
/// Starts a mail to the makers, with the details that they will ask for. Never throws.
bool OpenContactUs(const std::string& recipient, const std::string& companyName);
std::string GetEmailSubject(const std::string& companyName);
std::string GetEmailBody();

} // namespace Native
} // namespace Tessel

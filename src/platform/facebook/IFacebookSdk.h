#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform
{

using FacebookValue = std::variant<std::string, std::int64_t, double>;
/// Names and values, in the order in which they are sent.
using FacebookParameters = std::vector<std::pair<std::string, FacebookValue>>;

/// Facebook app events. It is called, and answers, on the main thread.
class IFacebookSdk
{
public:
    struct InitOptions
    {
        std::string AppId;
        std::string ClientToken;
        bool Cookie = true;
        bool Logging = false;
        bool Status = true;
        bool Xfbml = false;
        bool FrictionlessRequests = true;
        std::string Locale;
    };

    virtual ~IFacebookSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `onComplete` runs later, also after a failure: IsInitialized then tells which it was.
    virtual void Init(const InitOptions& options, std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;

    /// An event without parameters has none, which is not the same as an empty list.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::optional<FacebookParameters>& parameters) = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const FacebookParameters& parameters) = 0;

    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
};

} // namespace Platform

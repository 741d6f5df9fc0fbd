/*
 * Declares the analytics calls that an implementation provides, with events carrying named values
 * of three kinds.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Platform
{

struct FirebaseParameter
{
    std::string Name;
    // A plain int is held as std::int64_t, since turning it into a double would be a narrowing
    // conversion.
    std::variant<std::string, std::int64_t, double> Value;
};

/// Analytics. Any thread may call it.
class IFirebaseAnalyticsSdk
{
public:
    static constexpr const char* UserPropertySignUpMethod = "sign_up_method";

    virtual ~IFirebaseAnalyticsSdk() = default;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    // Minutes convert to this type by themselves; milliseconds need an explicit cast, as they
    // could lose a fraction.
    virtual void SetSessionTimeoutDuration(std::chrono::seconds timeout) = 0;
};

} // namespace Platform

#pragma once

#include <exception>
#include <string>

namespace Platform
{

/// Crash reporting. Any thread may call it.
class ICrashlyticsSdk
{
public:
    virtual ~ICrashlyticsSdk() = default;

    virtual void Log(const std::string& line) = 0;
    /// Records a non-fatal exception.
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

} // namespace Platform

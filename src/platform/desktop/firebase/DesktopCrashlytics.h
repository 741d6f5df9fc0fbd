#pragma once

#include "platform/Journal.h"
#include "platform/firebase/ICrashlyticsSdk.h"

namespace Platform
{

/// Crash reports go to the journal and nowhere else.
class DesktopCrashlytics final : public ICrashlyticsSdk
{
public:
    static constexpr const char* Service = "Crashlytics";

    void Log(const std::string& line) override { RecordCall(Service, "Log", line); }
    void LogException(const std::exception& exception) override
    {
        RecordCall(Service, "LogException", exception.what());
    }
    void SetCustomKey(const std::string& key, const std::string& value) override
    {
        RecordCall(Service, "SetCustomKey", key, value);
    }
    void SetUserId(const std::string& id) override { RecordCall(Service, "SetUserId", id); }
    void SetCollectionEnabled(bool enabled) override { RecordCall(Service, "SetCollectionEnabled", enabled); }
};

} // namespace Platform

/*
 * Turns each crash-report call into a journal entry under one service name; it has no state, so a
 * custom key or user id isn't attached to later entries.
 */
#pragma once

#include "platform/desktop/SdkCalls.h"
#include "platform/firebase/ICrashlyticsSdk.h"

namespace Platform
{

/// Crash reports go to the journal and nowhere else.
class DesktopCrashlytics final : public ICrashlyticsSdk
{
public:
    static constexpr const char* Service = "Crashlytics";

    void Log(const std::string& line) override { TakeCall(Service, "Log", line); }
    // Only the text of what() goes on; the exception's type is lost.
    void LogException(const std::exception& exception) override { TakeCall(Service, "LogException", exception.what()); }
    void SetCustomKey(const std::string& key, const std::string& value) override
    {
        TakeCall(Service, "SetCustomKey", key, value);
    }
    void SetUserId(const std::string& id) override { TakeCall(Service, "SetUserId", id); }
    void SetCollectionEnabled(bool enabled) override { TakeCall(Service, "SetCollectionEnabled", enabled); }
};

} // namespace Platform

// Where the presses of QA buttons are written, so that a crash report tells what the tester did.
#pragma once

#include "engine/core/Logger.h"
#include "platform/Sdk.h"
#include "platform/firebase/ICrashlyticsSdk.h"

#include <memory>
#include <string>

namespace Tessel
{

class IDebugMenuLoggerImpl
{
public:
    virtual ~IDebugMenuLoggerImpl() = default;
    virtual void Log(const std::string& message) = 0;
};

class EngineLoggerImpl final : public IDebugMenuLoggerImpl
{
public:
    void Log(const std::string& message) override { Engine::Log().Write(Engine::LogLevel::Info, message); }
};

class CrashlyticsLoggerImpl final : public IDebugMenuLoggerImpl
{
public:
    void Log(const std::string& message) override { Platform::Sdk<Platform::ICrashlyticsSdk>().Log(message); }
};

class DebugMenuLogger
{
public:
    std::unique_ptr<IDebugMenuLoggerImpl> Logger = std::make_unique<EngineLoggerImpl>();

    void Log(const std::string& message) const { Logger->Log(message); }
};

} // namespace Tessel

#pragma once

#include "Tessel/patterns/Singletons.h"
#include "Tessel/services/IFirebaseCrashlytics.h"

namespace Tessel
{

/// Crash reporting. Whether anything is collected follows the ads consent.
class FirebaseCrashlytics final : public IFirebaseCrashlytics,
                                  public Singleton<FirebaseCrashlytics>,
                                  public Engine::Object
{
public:
    static void UpdateConsent();

    bool IsReady() const override;
    Engine::Routine InitializeAsync(IFirebaseCore& core) override;
    Engine::RoutineHandle LogAsync(std::string message) override;
    Engine::RoutineHandle LogExceptionAsync(const std::exception& exception) override;
    Engine::RoutineHandle SetUserIdAsync(std::string identifier) override;
    Engine::RoutineHandle SetCustomKeyAsync(std::string key, std::string value) override;

private:
    std::atomic<const IFirebaseCore*> _firebaseCore = nullptr;
};

} // namespace Tessel

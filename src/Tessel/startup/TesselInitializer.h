#pragma once

#include "Tessel/patterns/Singletons.h"
#include "Tessel/startup/ModuleStatus.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

#include <boost/describe/class.hpp>

#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Tessel
{

struct TesselConfig;

/// The start-up object. It registers the modules, creates them, and once Firebase is ready initializes them one after
/// another. A module that fails is reported and never blocks the ones after it.
class TesselInitializer final : public SingletonComponent<TesselInitializer>
{
public:
    static constexpr const char* VersionKey = "ts-version";
    static constexpr const char* LaunchTypeKey = "ts-launch";
    static constexpr const char* ModulesKey = "ts-errors";
    static constexpr const char* FirstInstallVersionKey = "first_install_version";

    /// The second pass exists only when the app's configuration enables asynchronous initialization.
    enum class Pass
    {
        First,
        Second
    };

    struct ModuleInfo
    {
        std::string Name;
        Pass RunsIn = Pass::First;
        /// Run for every module before any is initialized. Its result becomes the status provider.
        std::function<IModuleStatus&()> CreateInstance;
        /// Throws DisableModuleException to switch the module off for this run.
        Engine::Action Initialize;
        /// Where the real status is read. Without one, or while it answers null, the kept status counts.
        std::function<IModuleStatus*()> StatusProvider;
        /// A remark for the QA menu.
        std::function<std::string()> ModuleMessageProvider;

        IModuleStatus* Instance = nullptr;
        ModuleStatus InitializingStatus = ModuleStatus::WaitingInitialization;
        std::exception_ptr InitializingException;

        ModuleStatus GetStatus() const;
        void SetInitializingStatus(ModuleStatus status);
    };

    /// What the app supplies.
    struct Wiring
    {
        /// Calls AddModule for each module, in order.
        std::function<void(TesselInitializer&)> RegisterModules;
        std::function<bool()> IsAdsConsentAnswered;
        Engine::Action OfferTrackingPrompt;
    };

    explicit TesselInitializer(Wiring wiring) : _wiring(std::move(wiring)) {}

    bool InitializeOnAwake = true;
    Engine::Event<> OnInitialized;
    Engine::Event<> OnAsyncInitialized;

    /// A name that is registered again replaces its entry in place.
    void AddModule(ModuleInfo module);
    void CollectModules();
    /// Calling it again retries whatever is neither Ready nor Disabled.
    void Initialize();

    bool ModulesCollected() const { return _modulesCollected; }
    bool Initialized() const { return _initialized; }
    bool AsyncInitialized() const { return _asyncInitialized; }
    /// What broke the registration, if anything did.
    std::exception_ptr GetException() const { return _exception; }
    /// The first pass and then the second, each in the order of registration.
    std::vector<ModuleInfo*> AllModules();
    const TesselConfig* GetConfig() const { return _tesselConfig; }

    /// Firebase is ready and allows it, and the ads consent is answered.
    bool CanProceedToGameplay() const;

protected:
    void OnAwake() override;

private:
    void CreateInstances();
    Engine::Routine InitializeRoutine();
    Engine::Routine InitializeAtt();
    void ReportModulesNotReady();

    Wiring _wiring;
    const TesselConfig* _tesselConfig = nullptr;
    std::deque<ModuleInfo> _modules;
    std::deque<ModuleInfo> _asynchronousModules;
    std::exception_ptr _exception;
    bool _modulesCollected = false;
    bool _initialized = false;
    bool _asyncInitialized = false;

    BOOST_DESCRIBE_CLASS(TesselInitializer, (), (), (), (_tesselConfig))
};

} // namespace Tessel

#pragma once

#include "support/TestRun.h"

namespace Testing
{

/// A run with consent, Firebase, the remote configuration and attribution started by their load hooks, as in the app.
///
///     BackEndRun run;
///     run.SetSection("AdsConfig", R"({"Enabled": true})");
///     run.LaunchAndFetch();
///     run.FetchAgain("AdsConfig", R"({"Enabled": false})");
class BackEndRun : public TestRun
{
public:
    using TestRun::TestRun;

    /// The launch finds the terms accepted and the attribution settled, so nothing holds the fetch back.
    bool IsReturningPlayer = true;

    /// What the server holds from now on. The text need not be JSON.
    void SetSection(const std::string& key, const std::string& text);
    void RemoveSection(const std::string& key);

    /// Runs until the fetch has ended and whoever was waiting for the defaults has read them.
    void LaunchAndFetch(const Engine::Action& prepare = {});
    void RunUntilFetched();
    /// Another fetch, which no cache serves.
    void FetchAgain();
    void FetchAgain(const std::string& key, const std::string& text);

protected:
    void Install(Engine::Runtime& runtime) override;
    /// Here the framework core and the back end.
    virtual void InstallServices(Engine::Runtime& runtime);
};

} // namespace Testing

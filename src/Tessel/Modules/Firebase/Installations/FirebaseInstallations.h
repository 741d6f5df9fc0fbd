#pragma once

#include "Tessel/patterns/Singletons.h"
#include "Tessel/services/IFirebaseInstallations.h"

namespace Tessel
{

/// Asks the SDK again after a failure. Waiting for the network uses up no attempt; when none is left, there is no
/// value.
namespace FetchInstallationsInfoStrategy
{

inline constexpr int FetchAttemptCount = 10;
inline constexpr std::chrono::milliseconds FetchAttemptDelay{500};

Engine::Task<std::optional<std::string>> FetchTokenAsync();
Engine::Task<std::optional<std::string>> FetchIdAsync();

} // namespace FetchInstallationsInfoStrategy

class FirebaseInstallations final : public IFirebaseInstallations, public Singleton<FirebaseInstallations>
{
public:
    /// Announced like real values when the SDK gives nothing.
    static constexpr const char* EmptyToken = "EmptyToken";
    static constexpr const char* EmptyId = "EmptyId";

    std::optional<std::string> Token() const override { return _token; }
    std::optional<std::string> Id() const override { return _id; }
    Engine::Routine InitializeAsync() override;

private:
    std::optional<std::string> _token;
    std::optional<std::string> _id;
};

} // namespace Tessel

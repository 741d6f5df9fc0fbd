#include "Tessel/Modules/Consent/providers/ConsentProviders.h"

#include "Tessel/Modules/Consent/Ump/ConsentBridge.h"
#include "Tessel/Modules/Consent/providers/ConsentMigrators.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/persistence/DataCache.h"
#include "engine/io/RefusedAnswers.h"

namespace Tessel
{

// A stored answer of a kind that cannot be read is still an answer, which reads as not given: never a first launch.
bool AConsentProvider::IsDataInitialized() const
{
    return DataCache::IsStored(DataPrefsKey());
}

bool AConsentProvider::Initialize(bool isTermsFirstLaunch)
{
    _isGiven = DataCache::GetInt(DataPrefsKey()) == 1;
    _isAnswered = !isTermsFirstLaunch || IsDataInitialized();
    return false;
}

void AConsentProvider::GiveConsent()
{
    if (_isGiven)
        return;

    Debug::Log(ClassName() + ": Consent Given");
    StoreAnswer(true);
    OnConsentGiven.Raise();
}

// An answer reaches the disk before the game goes on, so that a crash cannot turn a refusal back into tracking. One
// that the disk refuses is told, and written again until the disk takes it.
void AConsentProvider::StoreAnswer(bool isGiven)
{
    _isGiven = isGiven;
    _isAnswered = true;
    DataCache::SaveInt(DataPrefsKey(), isGiven ? 1 : 0);
    if (!DataCache::Storage().Save())
        Engine::Answers().Note(DataPrefsKey(), [] { return DataCache::Storage().Save(); });
}

void AConsentProvider::AdoptMigratedAnswer(bool isGiven)
{
    StoreAnswer(isGiven);
    Debug::LogFormat("{0} data migrated. Old value: {1}", ClassName(), Engine::BoolText(isGiven));
}

std::string AConsentProvider::ClassName() const
{
    return Engine::ShortTypeName(typeid(*this));
}

bool TermsConsentProvider::Initialize(bool isTermsFirstLaunch)
{
    const bool isFirstLaunch = !IsDataInitialized();
    if (const std::optional<bool> migrated = isFirstLaunch ? V2TermsMigrator::MigrateData() : std::nullopt)
        AdoptMigratedAnswer(*migrated);
    else
        AConsentProvider::Initialize(isTermsFirstLaunch);
    return isFirstLaunch;
}

void AWithdrawableConsentProvider::WithdrawConsent()
{
    Debug::Log(ClassName() + ": Consent Withdrawn");
    StoreAnswer(false);
    OnConsentWithdrawn.Raise();
}

bool ATargetedAdsConsentProvider::Initialize(bool isTermsFirstLaunch)
{
    const bool isFirstLaunch = !IsDataInitialized();
    if (const std::optional<bool> migrated = isFirstLaunch ? V2TargetedAdsMigrator::MigrateData() : std::nullopt)
        AdoptMigratedAnswer(*migrated);
    else
    {
        AConsentProvider::Initialize(isTermsFirstLaunch);
        OnAfterInitialization(isFirstLaunch);
    }
    return isFirstLaunch;
}

void ATargetedAdsWithRequestConsentProvider::OnAfterInitialization(bool /*isFirstLaunch*/)
{
    ConsentBridge::Instance().LoadAndShowConsentFormIfRequired({}, {});
}

void OptOutWithRequestConsentProvider::OnAfterInitialization(bool isFirstLaunch)
{
    ATargetedAdsWithRequestConsentProvider::OnAfterInitialization(isFirstLaunch);
    if (isFirstLaunch)
        GiveConsent();
}

} // namespace Tessel

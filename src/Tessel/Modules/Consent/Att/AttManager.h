/*
 * Declares the one place to ask about the tracking permission. It owns a provider and forwards
 * questions to it, but keeps the status itself.
 */
#pragma once

#include "Tessel/Modules/Consent/Att/IAttManager.h"
#include "Tessel/Modules/Consent/Att/IAttProvider.h"
#include "Tessel/patterns/Singletons.h"

namespace Tessel
{

class AttManager final : public IAttManager, public Singleton<AttManager>, public Engine::Object
{
public:
    // Another provider can be passed in place of the factory's. It must not be null, since the
    // constructor initializes it at once.
    explicit AttManager(std::unique_ptr<IAttProvider> provider = AttProviderFactory::CreateIAttProvider());

    AttStatus CurrentAttStatus() const override { return _status; }
    std::string ProviderVersion() const override { return _attProvider->Version(); }
    bool IsAttAnswered() const override { return _attProvider->IsAttAnswered(); }
    void TryShowPopup() override;

    const IAttProvider& Provider() const { return *_attProvider; }

private:
    void OnPopupClosed(bool accepted);
    void SetStatus(AttStatus status);

    std::unique_ptr<IAttProvider> _attProvider;
    // Holds Disabled until TryShowPopup reaches an answer in this run, so ask IsAttAnswered()
    // about an earlier one.
    AttStatus _status = AttStatus::Disabled;
};

} // namespace Tessel

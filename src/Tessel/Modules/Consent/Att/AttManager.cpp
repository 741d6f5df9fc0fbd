/*
 * Turns the provider's answer into a status and raises it. Each path through TryShowPopup leads to
 * SetStatus, either at once or when the popup closes.
 */
#include "Tessel/Modules/Consent/Att/AttManager.h"

namespace Tessel
{

AttManager::AttManager(std::unique_ptr<IAttProvider> provider) : _attProvider(std::move(provider))
{
    _attProvider->Initialize();
}

void AttManager::TryShowPopup()
{
    if (!_attProvider->DoesHandleAtt())
        return SetStatus(AttStatus::Disabled);

    // Subscribed before showing, so an answer given during the call is not lost. If nothing is
    // shown, OnPopupClosed is called by hand and also removes this subscription.
    _attProvider->OnAttPopupClosed.Subscribe(*this, &AttManager::OnPopupClosed);
    if (_attProvider->ShowAttPopup())
        OnAttShown.Raise();
    else
        OnPopupClosed(_attProvider->IsAttAccepted());
}

void AttManager::OnPopupClosed(bool accepted)
{
    _attProvider->OnAttPopupClosed.Unsubscribe(*this);
    SetStatus(accepted ? AttStatus::Accepted : AttStatus::Declined);
}

void AttManager::SetStatus(AttStatus status)
{
    _status = status;
    OnAttStatusChanged.Raise(status);
}

} // namespace Tessel

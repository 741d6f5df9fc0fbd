/*
 * Plays the tracking prompt with a popup of its own and remembers that it was answered.
 * ShowAttPopup creates the view and listens to its two events. Both lead to Close, which raises
 * the answer, saves the record and destroys the view.
 */
#include "Tessel/Modules/Consent/Att/EditorAttProvider.h"

#include "Tessel/Modules/Consent/Att/ui/EditorAttPopupView.h"
#include "Tessel/device/Native.h"
#include "Tessel/persistence/DataCacheLite.h"
#include "engine/scene/World.h"

namespace Tessel
{

bool EditorAttProvider::DoesHandleAtt() const
{
    // Needs both the editor and iOS. Otherwise AttManager sets Disabled without showing anything.
    return Native::IsEditor() && Native::IsIos();
}

bool EditorAttProvider::IsAttAccepted() const
{
    return DataCacheLite::HasData(PrefsKey);
}

void EditorAttProvider::Initialize()
{
    _data = DataCacheLite::LoadData<Data>(PrefsKey).value_or(Data{});
}

bool EditorAttProvider::ShowAttPopup()
{
    // A record from before means no second prompt. On false, AttManager takes the answer from
    // IsAttAccepted().
    if (IsAttAccepted())
        return false;

    _editorAttPopupView = &Engine::Scenes().CreatePersistentObject(EditorAttPopupPath).Add<EditorAttPopupView>();
    _editorAttPopupView->OnAllowTracking.Subscribe(*this, [this] { Close(true); });
    _editorAttPopupView->OnDenyTracking.Subscribe(*this, [this] { Close(false); });
    return true;
}

void EditorAttProvider::Close(bool accepted)
{
    _editorAttPopupView->OnAllowTracking.Unsubscribe(*this);
    _editorAttPopupView->OnDenyTracking.Unsubscribe(*this);
    OnAttPopupClosed.Raise(accepted);

    _data.WasAttShown = true;
    DataCacheLite::SaveData(PrefsKey, _data);
    _editorAttPopupView->GetObject().Destroy();
}

} // namespace Tessel

/*
 * Stores the chosen number of players and removes the popup.
 */
#include "screens/choices/PlayerChoicePopup.h"

#include "game/save/StoredKeys.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{

PlayerChoicePopup& PlayerChoicePopup::Create()
{
    return Engine::Scenes().Create<PlayerChoicePopup>("PlayerChoicePopup");
}

void PlayerChoicePopup::Awake()
{
    _view.Show();
    Tessel::BackButtonController::Instance()->Register(this);
}

int PlayerChoicePopup::GetPlayers()
{
    return GamePersistence::LoadChosenNumberOfPlayers();
}

void PlayerChoicePopup::FourPressed()
{
    GamePersistence::SaveNumberOfPlayers(4);
    Destroy();
}

void PlayerChoicePopup::TwoPressed()
{
    GamePersistence::SaveNumberOfPlayers(2);
    Destroy();
}

// Both choices, the close button and the back key end here, so each plays the click. Closing
// without a choice leaves the stored number as it was.
void PlayerChoicePopup::Destroy()
{
    PlayButtonSound();
    GetObject().Destroy();
}

} // namespace Canasta

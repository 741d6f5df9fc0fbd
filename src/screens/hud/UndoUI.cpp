/*
 * Puts the undo button on its spot on the board whenever the board is laid out, and turns a press
 * into a sound and an undo of the last human move.
 */
#include "screens/hud/UndoUI.h"

#include "engine/qt/Convert.h"
#include "engine/stage/Camera.h"
#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"
#include "table/board/BoardViewDeviceFitter.h"
#include "table/screen/ScreenManager.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{

using namespace Engine;

void UndoUI::Awake()
{
    Presentation::Connect<IUndoButton>(*this);
    BoardViewDeviceFitter::Live().OnLaidOut.Subscribe(*this, &UndoUI::SetupPositionsAndSizes);
}

void UndoUI::SetupPositionsAndSizes(const TablePlan& plan)
{
    constexpr float SizeInDp = 56, scaleMultTL = 1.1f;
    // In pixels, to match the screen point below. At 3 pixels per dp the side is 168, or 184.8 on
    // a landscape tablet.
    const float size = SizeInDp * (ScreenManager::IsTabletLandscape() ? scaleMultTL : 1) * Screen().PixelsPerDp();
    _area = ScreenToUi(Rect::Around(MainCamera().WorldToScreen(plan.undoButton), {size, size}));
    Q_EMIT Moved();
}

void UndoUI::ButtonPress()
{
    PlayEffect(Clips::Undo);
    CardsController::UndoLastHumanMove();
}

} // namespace Canasta

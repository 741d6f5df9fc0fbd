/*
 * Builds the piles, hands, nameplates and meld areas of the table and lays them out again whenever
 * the screen rotates. Each layout computes a TablePlan, aims the holders at it, lets them place
 * themselves and then announces the plan. Names follow the language in the same way, through a
 * second subscription. AwakeAtCommand starts both, and the stored plan also answers later
 * questions about positions.
 */
#include "table/board/BoardViewDeviceFitter.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/localization/LocalizationController.h"
#include "game/flow/GameController.h"
#include "game/players/PlayerController.h"
#include "game/presentation/Presentation.h"
#include "game/round/RoundController.h"
#include "table/board/BoardPresets.h"
#include "table/screen/ScreenManager.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;
namespace Localization = Tessel::LocalizationController;

bool FourPlayers()
{
    return GameController::Live().isFourPlayerMode;
}

} // namespace

BoardViewDeviceFitter::BoardViewDeviceFitter(SceneObject& board)
    : _stockPile(board.CreateChild("Stock").Add<StockPileView>()),
      _discardPile(board.CreateChild("Discard pile").Add<DiscardPileView>())
{
    for (const Seat seat : AllSeats)
    {
        Renderer& label = Furniture::Add(board, EnumName(seat) + " nameplate", {}, TableStyle::Order::HandLabels);
        // The nameplate is made before the hand, whose constructor needs it.
        Nameplate& nameplate = *(_nameplates[seat] = &label.GetObject().Add<Nameplate>(label));
        SceneObject& hand = board.CreateChild(EnumName(seat) + " hand");
        _hands[seat] =
            seat == Seat::Bottom ? &hand.Add<HumanHandView>(nameplate) : &hand.Add<HandView>(seat, nameplate);
    }
    for (const TeamId team : BothTeams)
    {
        SceneObject& area = board.CreateChild(EnumName(team) + " melds");
        _melds[team] = &area.Add<TeamMeldView>(area, team);
    }
}

// Subscribes for later changes and then runs both handlers once, so the table is complete without
// waiting for an event. FourPlayers reads the live game, so the game's mode has to be set by then.
void BoardViewDeviceFitter::AwakeAtCommand()
{
    GetObject().SetActive(true);
    ScreenManager::OnRotationDetected().Subscribe(*this, &BoardViewDeviceFitter::SetupPositionsAndSizes);
    Localization::OnLocalizationUpdateEvent().Subscribe(*this, &BoardViewDeviceFitter::ShowNames);
    Tessel::Debug::Log("SUBSCRIPTION: ON");
    ShowNames();
    SetupPositionsAndSizes();
}

void BoardViewDeviceFitter::OnDisable()
{
    // Undoes both subscriptions, so AwakeAtCommand has to run again before the table follows
    // rotations or language changes.
    ScreenManager::OnRotationDetected().Unsubscribe(*this);
    Localization::OnLocalizationUpdateEvent().Unsubscribe(*this);
    Tessel::Debug::Log("SUBSCRIPTION: OFF");
}

void BoardViewDeviceFitter::SetupPositionsAndSizes()
{
    _plan = TablePlan::ForThisScreen(FourPlayers());
    // The holders read their anchors and scales while placing themselves, so aiming comes before
    // the calls below.
    AimHolders();

    for (TeamMeldView* melds : _melds)
        melds->SetupPositionsAndSizes();
    for (const Seat seat : {Seat::Top, Seat::Left, Seat::Right, Seat::Bottom})
        _hands[seat]->SetupPositionsAndSizes();
    _stockPile.SetupPositionsAndSizes();
    _discardPile.SetupPositionsAndSizes();
    // Raised last, so that listeners find the holders in their new places.
    OnLaidOut.Raise(_plan);
}

void BoardViewDeviceFitter::AimHolders()
{
    BoardPresets::Aim(*_melds[TeamId::Us], _plan.meldsUs, _plan.pointsUsHeight);
    BoardPresets::Aim(*_melds[TeamId::Them], _plan.meldsThem, std::nullopt);
    // The side hands are aimed in a two-player game as well. Only their nameplates are switched
    // off, in ShowNames.
    BoardPresets::Aim(*_hands[Seat::Left], _plan.leftHand, false);
    BoardPresets::Aim(*_hands[Seat::Top], _plan.topHand, false);
    BoardPresets::Aim(*_hands[Seat::Right], _plan.rightHand, true);
    BoardPresets::Aim(GetHumanHand(), _plan);
    BoardPresets::Aim(_stockPile, _plan.stock);
    BoardPresets::Aim(_discardPile, _plan.discardPile);

    // Listed as bottom, left, top and right, the order in which PerSeat is indexed. The right
    // nameplate's place is used as it stands, whereas the right hand's x is mirrored by Aim.
    const PerSeat<Vec2> places{_plan.handNameplate, _plan.leftHand.nameplate, _plan.topHand.nameplate,
                               _plan.rightHand.nameplate};
    for (const Seat seat : AllSeats)
    {
        // The size is given in dp and becomes world units here: 100 dp at 0.01 units each are 1
        // unit.
        _nameplates[seat]->SetSize(Nameplate::SizeInDp * _plan.dp);
        _nameplates[seat]->GetObject().SetLocalPosition(places[seat]);
    }
}

void BoardViewDeviceFitter::ShowNames()
{
    // With four players the top seat is the partner and the sides are rivals. With two, the top
    // seat is the rival, and the meld areas bear the players' names instead of the teams'.
    const bool four = FourPlayers();
    const std::string you = Localization::Get("Table_You");
    const std::string rival = Localization::Get("Table_Rival");
    _nameplates[Seat::Bottom]->SetName(you);
    _nameplates[Seat::Top]->SetName(four ? Localization::Get("Table_Partner") : rival);
    for (const Seat side : {Seat::Left, Seat::Right})
    {
        _nameplates[side]->SetName(rival);
        _nameplates[side]->GetObject().SetActive(four);
    }
    _melds[TeamId::Us]->SetTitle(four ? Localization::Get("Table_Us") : you);
    _melds[TeamId::Them]->SetTitle(four ? Localization::Get("Table_Them") : rival);
}

void BoardViewDeviceFitter::LateUpdate()
{
    const RoundController* round = RoundController::Instance();
    // Read anew each frame, so no event has to report a change of turn. Without a round or a
    // current player, no nameplate is marked.
    const PlayerController* playing = round ? round->CurrentPlayerPlaying : nullptr;
    for (const Seat seat : AllSeats)
        _nameplates[seat]->SetPlaying(playing && playing->seat == seat);
}

Vec2 BoardViewDeviceFitter::GetMeldPointPivotPosition() const
{
    const ITutorial& tutorial = Presentation::Tutorial();
    // The opening step of the tutorial still counts as ordinary play and uses our side's position;
    // later steps use the other team's. Both come from the last layout, so one must have run.
    const bool teaching = tutorial.IsRunning() && !tutorial.IsAt(TutorialState::opening);
    return teaching ? _plan.popupThem : _plan.popupUs;
}

Handle<ICardSprite> BoardViewDeviceFitter::CreateCardSprite(CardView& card)
{
    // The sprite starts as a child of the stock's object, whichever card it shows.
    return &_stockPile.GetObject().CreateChild(card.GetShortName()).Add<CardSprite>(card);
}

void BoardViewDeviceFitter::SetMeldsInputInteractable(bool interactable)
{
    // Only our own melds are switched; the input of the other team's stays as it is.
    _melds[TeamId::Us]->GetInput()->SetInteractable(interactable);
}

void BoardViewDeviceFitter::PlayCardSound()
{
    // The qualifier is needed: without it the name would find this method, which would call itself
    // without end.
    Canasta::PlayCardSound();
}

} // namespace Canasta

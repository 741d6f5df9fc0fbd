/*
 * Builds the objects of the game and round scenes and starts the run's first game. Creation order
 * matters throughout, because components wake in that order and later ones are handed references
 * to earlier ones.
 */
#include "game/flow/GameScenes.h"

#include "game/ai/AIController.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScoreController.h"
#include "game/flow/GameSetup.h"
#include "game/players/HumanController.h"
#include "game/presentation/InstantTable.h"
#include "game/round/CardsController.h"
#include "game/round/DealerController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundController.h"
#include "game/round/RoundScoreController.h"
#include "game/round/ViewChangesController.h"

namespace Canasta
{
namespace
{

PlayerController& CreatePlayer(Engine::SceneObject& object, Seat seat)
{
    // A player factory from the setup decides for every seat, the bottom one included.
    if (const auto& create = GameSetup::Current().CreatePlayer)
        return create(object, seat);
    if (seat == Seat::Bottom)
        return object.Add<HumanController>();
    return object.Add<AIController>(seat);
}

} // namespace

void GamePreloader::Start()
{
    Engine::Time().TargetFrameRate = 60;
    // Keeps the stored data, so that the game controller can find a saved game to resume.
    GameController::CreateNewGame(false, true);
}

void AddGameModel(Engine::World& world)
{
    // Comes first because the game controller reads and sets the scores as it wakes.
    world.Create<GameScoreController>("GameScoreController");
    world.Create<GameController>("GameController");
}

void AddRoundModel(Engine::World& world, ITable& table)
{
    // The players are made before the controllers, which receive pointers to them.
    PerSeat<PlayerController*> seats{};
    for (const Seat seat : AllSeats)
        seats[seat] = &CreatePlayer(world.CreateObject(Engine::EnumName(seat)), seat);

    world.Create<ViewChangesController>("ViewChangesController", table.IsInstant());
    auto& discardPile = world.Create<DiscardPileController>("DiscardPileController", table);
    // The cast gives null when the setup has put some other kind of player at the bottom, as
    // self-play may.
    world.Create<CardsController>("CardsController", table, discardPile,
                                  dynamic_cast<HumanController*>(seats[Seat::Bottom]));
    world.Create<DealerController>("DealerController", table);
    world.Create<RoundScoreController>("RoundScoreController", table);
    world.Create<RoundController>("RoundController", table, seats);
}

void DefineScenesWithoutScreen(Engine::World& world)
{
    world.Define(GameSceneName, AddGameModel);
    // The table is made first, so it wakes before the model that refers to it.
    world.Define(RoundSceneName,
                 [](Engine::World& scene) { AddRoundModel(scene, scene.Create<InstantTable>("Table")); });
}

} // namespace Canasta

/*
 * Plays the game without a screen: Install connects the recorded screens and defines the scenes,
 * and the play methods call the live controllers as taps would. Start, Resume, Restart and most
 * plays end in Settle, which runs until IsAtRest holds and then expects the validator to find no
 * faults. Select, PressNext and FinishRound do not settle, so the caller does that when the next
 * step needs a table at rest. Setup is copied during Install, so changes to it must come before
 * the launch.
 */
#include "support/game/GameRun.h"

#include "engine/io/PreferenceStore.h"
#include "engine/text/Text.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScenes.h"
#include "game/flow/GameScoreController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundScoreController.h"
#include "game/round/ViewChangesController.h"
#include "game/save/GamePersistence.h"
#include "support/game/ScriptedPlayer.h"

#include <gmock/gmock.h>

namespace Testing
{

using namespace Canasta;

bool RecordedScreens::DisplayMessageOk(MessageOK type, int value1, int value2)
{
    const std::string name = Engine::EnumName(type);
    Messages.push_back(type == MessageOK::StartingMinimum ? fmt::format("{} {} {}", name, value1, value2) : name);
    return true;
}

void RecordedScreens::SkipPanel(const RoundResult& result)
{
    // Goes on at once and notes no board, so IsAtRest does not stop for this round's result.
    GameScoreController::ContinueAfterRound(result);
}

GameRun::GameRun()
{
    Setup.CreatePlayer = [](Engine::SceneObject& object, Seat seat) -> PlayerController& {
        if (seat == Seat::Bottom)
            return object.Add<HumanController>();
        return object.Add<ScriptedPlayer>(seat);
    };
}

void GameRun::Install(Engine::Runtime& runtime)
{
    TestRun::Install(runtime);
    GameSetup::Current() = Setup;
    // A board or question left from an earlier launch would make IsAtRest true too early.
    Screens = {};
    Presentation::Connect<IPopups>(Screens, runtime);
    Presentation::Connect<IRoundScoreBoard>(Screens, runtime);
    Presentation::Connect<IGameScoreBoard>(Screens, runtime);
    Presentation::Connect<IUndoButton>(Screens, runtime);

    Engine::World& world = Engine::Scenes();
    world.Define("Main", [](Engine::World& scene) { scene.Create<GamePreloader>("GamePreloader"); });
    world.Define(GameSceneName, AddGameModel);
    world.Define(RoundSceneName,
                 [this](Engine::World& scene) { AddRoundModel(scene, scene.Create<InstantTable>("Table", Pace)); });
}

void GameRun::Start(const Engine::Action& prepare)
{
    Launch(prepare);
    Settle();
}

void GameRun::Resume(const Data& record, const ScorePair& scores)
{
    // The action holds references to the record and the scores, so it has to run before Start
    // returns.
    Start([&] {
        Disk->Replace(File("save.json"), record.ToText() + '\n');
        GamePersistence::SaveGameScore(scores);
        GamePersistence::SaveTutorialFlag(false);
    });
}

void GameRun::Resume(const Position& position, const ScorePair& scores)
{
    Resume(position.ToRecord(), scores);
    EXPECT_FALSE(Logged("backing up!")) << "The position is impossible";
}

void GameRun::Restart()
{
    Kill();
    Start();
}

bool GameRun::IsAtRest() const
{
    // The round is checked first, because the last line asks for its live controllers.
    if (!RoundController::Instance() || GameController::IsUnloadingRound())
        return false;
    // An open board or question counts as rest, because it waits for the test to answer.
    if (Screens.RoundBoard || Screens.GameBoard || Screens.Question)
        return true;
    return CardsController::Live().IsHumanToPlay() && !ViewChangesController::Live().IsPlayingChanges();
}

void GameRun::Settle()
{
    if (!RunUntil([this] { return IsAtRest(); }, std::chrono::minutes(30)))
        throw std::runtime_error("The game has no way on");
    // A question can come in the middle of a move, so the position is not checked until it is
    // answered.
    if (!Screens.Question)
    {
        EXPECT_THAT(FaultsOfPosition(), testing::IsEmpty());
    }
}

void GameRun::DrawFromStock()
{
    // The stock must not be empty, as the card is used without a check.
    CardsController::Live().OnSelectCard(*CardsController::Live().GetTopStockCard(false));
    Settle();
}

void GameRun::Select(std::string_view codes)
{
    if (codes.starts_with("top"))
    {
        // "top8H|8S" taps the pile first and then the two eights of the hand.
        Table().TapDiscardPile();
        codes.remove_prefix(3);
    }
    // Pick finds all the cards before the first is tapped, so a code that the hand lacks throws
    // with no hand card selected.
    for (CardView* card : Pick(codes, Human().CardsInHand))
        CardsController::Live().OnSelectCard(*card);
}

void GameRun::Meld(std::string_view codes, std::optional<Rank> tapped)
{
    Select(codes);
    CardsController::Live().OnSelectMeld(tapped ? &Us().MeldsOnTable[*tapped] : nullptr);
    Settle();
}

void GameRun::Discard(std::string_view code)
{
    Select(code);
    Table().TapDiscardPile();
    Settle();
}

void GameRun::Undo()
{
    CardsController::UndoLastHumanMove();
    Settle();
}

void GameRun::PressNext()
{
    // The board is cleared before the game goes on, so a board that opens during the call is kept.
    // With none open, nothing happens.
    if (const std::optional<RoundResult> round = std::exchange(Screens.RoundBoard, std::nullopt))
        GameScoreController::ContinueAfterRound(*round);
    else if (std::exchange(Screens.GameBoard, std::nullopt))
        GameController::CreateNewGame(false, false);
}

void GameRun::FinishRound()
{
    RoundScoreController::Live().FinishRoundAndDisplayScore(TeamId::Us, false);
}

InstantTable& GameRun::Table()
{
    // Throws std::bad_cast when the round runs on another kind of table.
    return dynamic_cast<InstantTable&>(RoundController::Live().GetTable());
}

std::string GameRun::Hand(Seat seat)
{
    return GetCardsCode(RoundController::Live().GetPlayer(seat)->CardsInHand);
}

std::string GameRun::Pile()
{
    return GetCardsCode(CardsController::GetDiscardPileController().GetDiscardPileCards());
}

std::string GameRun::Selection()
{
    return GetCardsCode(CardsController::Live().GetCurrentCardSelection());
}

std::string GameRun::TakeMessages()
{
    return Engine::Join(std::exchange(Screens.Messages, {}), ", ");
}

Engine::Path GameRun::File(const std::string& name)
{
    return Engine::DataFolder() / name;
}

std::optional<Canasta::Data> StoredRecord(const Engine::IFileSystem& disk, const Engine::Path& file)
{
    try
    {
        return Canasta::Data::FromText(disk.Read(file));
    }
    catch (const std::exception& error)
    {
        // Marks the test as failed but lets it run on, so the caller must handle the empty result.
        ADD_FAILURE() << file << ": " << error.what();
        return std::nullopt;
    }
}

} // namespace Testing

#pragma once

#include "engine/stage/Renderer.h"
#include "game/presentation/Screens.h"
#include "support/Ui.h"
#include "support/app/TableRun.h"

namespace Testing
{

/// The whole app in its window, played as a person plays it: by real taps, where things are drawn.
class PlayerRun : public TableRun
{
public:
    explicit PlayerRun(const std::string& profile = Phone) : TableRun(profile) { WithWindow = true; }

    Ui Screen{*this};
    /// How long the finger rests on a card. Any rest makes the tap a drag that goes nowhere.
    int FramesOnCard = 0;

    /// Launches into the human's first turn of a dealt or saved game, with the tutorial already seen.
    [[nodiscard]] bool LaunchIntoGame(const Engine::Action& prepare = {});
    /// Runs until the item shows and nothing moves any more.
    [[nodiscard]] bool RunUntilShows(const std::string& name);
    /// Waits for the button, and taps it.
    void Press(const std::string& name);

    /// Taps a part of the card that no other covers.
    void Tap(const Canasta::CardView& card);
    void TapStock();
    void TapDiscardPile();
    /// Beside the melds.
    void TapMeldArea();
    /// Selects every card of the rank in the hand, or only so many.
    void Select(Canasta::Rank rank, std::size_t most = 8);

    /// Does what the tutorial's step asks, without waiting for the cards afterwards.
    void PlayTutorialStep();
    /// Plays, and lets the computers play, until the step is on screen.
    [[nodiscard]] bool PlayTutorialUntil(Canasta::TutorialState step);
    /// Draws, adds what fits to the melds of an opened side, and discards.
    void PlayTurn();
    /// Plays turns, and lets the partner go out, until the round's board is on screen.
    [[nodiscard]] bool PlayRound();

    static const Canasta::CardList& Hand();
    static Canasta::TutorialState TutorialStep();

protected:
    /// Keeps the log on, which the app switches off without QA access.
    void InstallServices(Engine::Runtime& runtime) override;
};

/// The pictures that the tutorial's arrows on the table are drawn with.
std::vector<const Engine::Renderer*> TutorialArrowPictures();

} // namespace Testing

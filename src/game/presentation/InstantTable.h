#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/TableViews.h"

#include <memory>

namespace Canasta
{

/// A table that draws nothing, for tests and self-play. It only keeps track of where each card lies and of what would
/// take a tap.
class InstantTable final : public Engine::Component, public ITable
{
public:
    enum class Pace
    {
        Instant,
        /// Moves are played back over frames as on a real table, so that input can arrive in between.
        Animated
    };

    explicit InstantTable(Pace pace = Pace::Instant);
    ~InstantTable() override;

    bool IsInstant() const override { return _pace == Pace::Instant; }
    void AwakeAtCommand() override {}
    Engine::Handle<ICardSprite> CreateCardSprite(CardView& card) override;

    IStockPileView& GetStockPile() override;
    IDiscardPileView& GetDiscardPile() override;
    IHandView& GetHand(Seat seat) override;
    IHumanHandView& GetHumanHand() override;
    ITeamMeldView& GetMeldArea(TeamId team) override;

    void SetMeldsInputInteractable(bool interactable) override { _meldsTakeInput = interactable; }
    void ShowMeldPoints(TeamId team, const std::string& text) override { _meldPoints[team] = text; }
    void PlayCardSound() override {}

    /// Null for a card that has not been put anywhere.
    static const ICardHolder* HolderOf(const CardView& card);
    const std::string& GetMeldPoints(TeamId team) const { return _meldPoints[team]; }
    bool DoMeldsTakeInput() const { return _meldsTakeInput; }
    /// Does nothing while the pile takes no input.
    void TapDiscardPile() const;

private:
    class Sprite;
    struct Places;

    Pace _pace;
    std::unique_ptr<Places> _places;
    PerTeam<std::string> _meldPoints;
    bool _meldsTakeInput = false;
};

} // namespace Canasta

#pragma once

#include "game/players/PlayerController.h"

namespace Testing
{

/// A seat without judgement, whose play is legal and brings games to an end: it draws from the stock, melds whatever it
/// may, and discards from its shortest rank.
class ScriptedPlayer final : public Canasta::PlayerController
{
public:
    using PlayerController::PlayerController;

protected:
    void StateOnEnterDrawEvent() override;
    void StateOnEnterBeforeDiscardEvent() override;
    void StateOnEnterAfterDiscardEvent() override;

private:
    bool MayLay(int cards) const { return HandSize() - cards >= (team->canastaLocked ? 2 : 0); }
    void LayNaturals();
    void LayWildCards();
};

} // namespace Testing

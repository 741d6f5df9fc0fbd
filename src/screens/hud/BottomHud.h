#pragma once

#include "engine/stage/Renderer.h"

namespace Canasta
{

/// The wooden board that the hand stands on in the layout CardHeight. It lies on the table, under the cards.
class BottomHud final : public Engine::Component
{
public:
    bool IsWoodBoardShown() const { return _woodBoard && _woodBoard->IsEnabled(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameLoaded();

    Engine::Handle<Engine::Renderer> _woodBoard;
};

} // namespace Canasta

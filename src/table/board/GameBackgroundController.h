#pragma once

#include "engine/stage/Input.h"
#include "engine/stage/Renderer.h"

namespace Canasta
{

/// The felt, and the rail along its lower edge on which a footer ad may lie. A tap on the bare table folds the hand.
class GameBackgroundController final : public Engine::Component
{
public:
    void OnChangeBackground();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::Renderer> _felt;
    Engine::Handle<Engine::Renderer> _rail;
    Engine::Handle<Engine::Renderer> _railEdge;
    Engine::Handle<Engine::Renderer> _ornament;
    Engine::Handle<Engine::Collider> _collider;
};

} // namespace Canasta

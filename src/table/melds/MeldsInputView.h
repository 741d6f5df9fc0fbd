#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/stage/Input.h"
#include "game/round/CardsController.h"
#include "table/TableStyle.h"

namespace Canasta
{

/// Lies under the melds of the human's side. A tap offers the selected cards as a new meld.
class MeldsInputView final : public Engine::Component
{
public:
    bool IsInteractable() const { return _collider->IsEnabled(); }
    void SetInteractable(bool interactable) { _collider->SetEnabled(interactable); }
    void SetSize(Engine::Vec2 size) { _collider->Box = Engine::Rect::Around({}, size); }

protected:
    void Awake() override
    {
        _collider = &GetObject().Add<Engine::Collider>();
        _collider->SortingOrder = TableStyle::Order::Furniture;
        _collider->SetEnabled(false);
        _collider->OnPointerClick.Subscribe(*this, [] {
            CardsController::Live().ForceDisableCardsExpansion();
            CardsController::Live().OnSelectMeld(nullptr);
        });
    }

private:
    Engine::Handle<Engine::Collider> _collider;
};

} // namespace Canasta

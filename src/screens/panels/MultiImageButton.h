/*
 * Fades a set of renderers together to the tint of a button's state. The list of pictures and the
 * component that tints them belong on the same scene object. A transition finds the list, stops
 * the fades of the transition before it and then starts one fade, or one immediate change, for
 * each live picture.
 */
#pragma once

#include "engine/routines/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/stage/Renderer.h"

namespace Canasta
{

/// The pictures that the MultiImageButton of its object tints.
class MultiImageTargetGraphics final : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::Renderer>> targetGraphics;

    const auto& GetTargetGraphics() const { return targetGraphics; }
};

/// Gives several pictures at once the colour of a button's state.
class MultiImageButton final : public Engine::Component
{
public:
    enum class State
    {
        Normal,
        Highlighted,
        Pressed,
        Selected,
        Disabled
    };

    struct ColorBlock
    {
        Engine::Color normal;
        Engine::Color highlighted{0.96f, 0.96f, 0.96f};
        Engine::Color pressed{0.78f, 0.78f, 0.78f};
        Engine::Color selected{0.96f, 0.96f, 0.96f};
        Engine::Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float fadeDuration = 0.1f;
    };

    ColorBlock colors;

    void DoStateTransition(State state, bool instant)
    {
        // Looked up at the first transition and then kept. While the object has no list, a call
        // changes nothing and the next one looks again.
        if (!_graphics)
            _graphics = GetObject().Get<MultiImageTargetGraphics>();
        if (!_graphics)
            return;

        // Must come before the new fades: one left over would go on writing the old state's colour
        // to the same pictures.
        Engine::KillTweens(*this);
        for (const Engine::Handle<Engine::Renderer>& graphic : _graphics->GetTargetGraphics())
            if (graphic)
                CrossFade(graphic, ColorOf(state), instant);
    }

private:
    Engine::Color ColorOf(State state) const
    {
        switch (state)
        {
        case State::Normal: return colors.normal;
        case State::Highlighted: return colors.highlighted;
        case State::Pressed: return colors.pressed;
        case State::Selected: return colors.selected;
        case State::Disabled: return colors.disabled;
        }
        return {};
    }

    void CrossFade(const Engine::Handle<Engine::Renderer>& graphic, Engine::Color target, bool instant)
    {
        // Tests the handle again at each step, because the picture can go away during the fade.
        const auto tint = [graphic](Engine::Color color) {
            if (graphic)
                graphic->SetTint(color);
        };
        if (instant)
            return tint(target);
        // Starts from the tint of the moment, so a fade that was cut short goes on without a jump.
        Engine::TweenValue(*this, graphic->GetTint(), target, colors.fadeDuration, tint)
            .SetEase(Engine::Ease::Linear)
            .SetTimeKind(Engine::TimeKind::Real);
    }

    Engine::Handle<MultiImageTargetGraphics> _graphics;
};

} // namespace Canasta

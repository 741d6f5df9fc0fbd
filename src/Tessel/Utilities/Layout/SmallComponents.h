#pragma once

#include "Tessel/Utilities/Layout/RectTransform.h"
#include "Tessel/Utilities/SafeArea/DeviceNotchUtility.h"
#include "engine/Runtime.h"
#include "engine/stage/Input.h"

#include <string>

namespace Tessel
{

/// Passes on a press on its object's collider.
class PointerDownHandler final : public Engine::Component
{
public:
    Engine::Event<> PointerDowned;

protected:
    void Start() override
    {
        if (auto* collider = GetObject().Get<Engine::Collider>())
            collider->OnPointerDown.Subscribe(*this, [this] { PointerDowned.Raise(); });
    }
};

/// The button that explains the tracking prompt. Only iOS has that prompt, so here the button hides itself.
class AtTrackingPopupButton final : public Engine::Component
{
public:
    std::string alertTitle;
    std::string alertMessage;
    std::string buttonText;

protected:
    void Start() override { GetObject().SetActive(false); }
};

/// Moves the profiler's overlay below a cut-out at the top of the screen.
class ProfilerOverlayPositioning final : public Engine::Component
{
public:
    Engine::Handle<RectTransform> rectToAdjust;

protected:
    void Start() override
    {
        if (DeviceNotchUtility::HasTopNotch())
            rectToAdjust->SetAnchoredPosition(rectToAdjust->GetAnchoredPosition() -
                                              Engine::Vec2{0, 1 + DeviceNotchUtility::TopNotchHeight()});
    }
};

} // namespace Tessel

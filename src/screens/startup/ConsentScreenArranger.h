/*
 * Scales both consent views down once, at the start, and on a phone leaves them untouched.
 */
#pragma once

#include "Tessel/Utilities/Layout/RectTransform.h"
#include "Tessel/device/Native.h"

namespace Canasta
{

/// Shrinks, on a tablet, consent views that were laid out for a phone's width.
class ConsentScreenArranger final : public Engine::Component
{
public:
    // The opt-out parent comes first here, while ConsentPanelView::SetViews takes the opt-in view
    // first. Both parameters have the same type, so the compiler accepts them swapped.
    ConsentScreenArranger(Tessel::RectTransform& optOutParent, Tessel::RectTransform& optInParent)
        : _optOutParent(&optOutParent), _optInParent(&optInParent)
    {
    }

    // Read once, in Start, so a later change has no effect.
    int optOutParentTabletOffset = 60;

protected:
    void Start() override
    {
        if (!Tessel::Native::IsTablet())
            return;
        // Only the opt-out view is moved as well as scaled. This replaces its anchored position,
        // including any horizontal offset.
        _optOutParent->SetAnchoredPosition({0, static_cast<float>(optOutParentTabletOffset)});
        _optOutParent->GetObject().SetLocalScale({0.7f, 0.7f});
        _optInParent->GetObject().SetLocalScale({0.6f, 0.6f});
    }

private:
    Engine::Handle<Tessel::RectTransform> _optOutParent;
    Engine::Handle<Tessel::RectTransform> _optInParent;
};

} // namespace Canasta

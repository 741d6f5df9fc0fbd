#pragma once

#include "Tessel/Utilities/Layout/RectTransform.h"

namespace Tessel
{

/// Keeps a rectangle of UI fitted to the screen's safe area. The oldest resizer watches the screen for all of them.
class SafeAreaRectTransformResizer final : public Engine::Component
{
public:
    /// When it is left out, that of the child named "SafeArea".
    Engine::Handle<RectTransform> safeAreaTransform;

    static Engine::Event<>& OnResolutionOrOrientationChanged();
    void ApplySafeArea() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Tessel

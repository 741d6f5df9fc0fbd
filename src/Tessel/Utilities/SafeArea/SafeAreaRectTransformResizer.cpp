/*
 * Fits UI rectangles to the safe area by writing their anchors as fractions of the screen.
 * Resizers join a shared list in Awake and leave it in OnDestroy, and whichever stands at the
 * front does the watching in Update. It refits the whole list when the safe area differs from the
 * remembered one, then raises the shared event if the size differs too.
 */
#include "Tessel/Utilities/SafeArea/SafeAreaRectTransformResizer.h"

#include "engine/Runtime.h"

namespace Tessel
{
namespace
{

using Engine::Screen;

/// Made when the first resizer wakes.
struct ScreenWatch
{
    std::vector<const SafeAreaRectTransformResizer*> resizers;
    Engine::Vec2 lastResolution = Screen().Size();
    Engine::Rect lastSafeArea = Screen().safeArea;
};

struct ScreenChange
{
    Engine::Event<> event;
};

} // namespace

Engine::Event<>& SafeAreaRectTransformResizer::OnResolutionOrOrientationChanged()
{
    return Engine::PerRun<ScreenChange>().event;
}

void SafeAreaRectTransformResizer::ApplySafeArea() const
{
    if (!safeAreaTransform)
        return;

    const Engine::Rect safe = Screen().safeArea;
    const Engine::Vec2 size = Screen().Size();
    // On a 1000 by 2000 screen, a safe area from y = 100 to y = 1900 gives the vertical anchors
    // 0.05 and 0.95.
    safeAreaTransform->AnchorMin = {safe.x / size.x, safe.y / size.y};
    safeAreaTransform->AnchorMax = {safe.Right() / size.x, safe.Top() / size.y};
    safeAreaTransform->OnMoved.Raise();
}

void SafeAreaRectTransformResizer::Awake()
{
    Engine::PerRun<ScreenWatch>().resizers.push_back(this);
    for (const Engine::SceneObject* child : GetObject().GetChildren())
        if (!safeAreaTransform && child->GetName() == "SafeArea")
            safeAreaTransform = child->Get<RectTransform>();
    ApplySafeArea();
}

void SafeAreaRectTransformResizer::Update()
{
    auto& watch = Engine::PerRun<ScreenWatch>();
    if (watch.resizers.front() != this)
        return;

    // std::exchange stores the new value while returning the old, so a change is acted on once.
    // The loop walks a copy, since a resizer waking during it would add to the original list and
    // could invalidate its iterators.
    if (std::exchange(watch.lastSafeArea, Screen().safeArea) != Screen().safeArea)
        for (const SafeAreaRectTransformResizer* resizer : std::vector(watch.resizers))
            resizer->ApplySafeArea();
    // A turn of the screen swaps its sides, so this one test sees both kinds of change.
    if (std::exchange(watch.lastResolution, Screen().Size()) != Screen().Size())
        OnResolutionOrOrientationChanged().Raise();
}

void SafeAreaRectTransformResizer::OnDestroy()
{
    std::erase(Engine::PerRun<ScreenWatch>().resizers, this);
}

} // namespace Tessel

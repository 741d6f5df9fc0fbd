/*
 * Builds a strip of promoted games, opens and closes it, and sizes its icons for the view. Build
 * waits for the promotion list and makes the icons once; Open animates them and may start Slide,
 * which Close stops. Slide reports positions through a signal, and the view reports its size
 * through updateView.
 */
#include "Tessel/Modules/CrossPromotion/ui/UiMoreGamesIconsPanel.h"

#include "Tessel/Modules/CrossPromotion/CrossPromo.h"
#include "Tessel/device/DeviceApps.h"
#include "engine/stage/Input.h"

namespace Tessel
{

using namespace Engine;

Routine UiMoreGamesIconsPanel::Build()
{
    co_await Until(CrossPromo::IfReady);
    for (const GameEntry& entry : CrossPromo::Instance()->Entries())
    {
        auto icon = std::make_unique<UiMoreGamesAppIconButton>(entry, OnOpen);
        // Decided once, while building: a later change of defaultOperationType does not reach
        // these icons.
        icon->SetOpenMethod(DeviceApps::IsInstalled(entry.Id) ? MoreGamesIconsPanel::ClickOperationType::RunApp
                                                              : defaultOperationType);
        _icons.push_back(std::move(icon));
    }
    // Set before the signals, so a handler that asks IsInitialized gets true.
    _isInitialized = true;
    Q_EMIT Built();
    OnInitialize.Raise();
}

void UiMoreGamesIconsPanel::Open(bool isIgnoreTimeScale)
{
    // The exchange sets the flag and returns the old one, so a second Open neither restarts the
    // animations nor raises OnOpen.
    if (std::exchange(_isOpen, true))
        return;
    Q_EMIT Changed();

    _animations.GrowContent(isIgnoreTimeScale);
    // The last icon first, because the slide begins at the end of the row.
    for (std::size_t iconsAfter = _icons.size(); const auto& icon : _icons)
        _animations.PopIn(*icon, _animations.delayOpen, --iconsAfter, isIgnoreTimeScale);
    if (shouldScrollBackAndforth && !_icons.empty())
        _slide = StartRoutine(*this, Slide());
    OnOpen.Raise();
}

void UiMoreGamesIconsPanel::Close(bool isIgnoreTimeScale)
{
    if (!std::exchange(_isOpen, false))
        return;
    Q_EMIT Changed();

    // Without this the slide would go on moving a closed strip.
    _slide.Stop();
    _animations.ShrinkContent(isIgnoreTimeScale);
    OnClose.Raise();
}

void UiMoreGamesIconsPanel::updateView(QSizeF size)
{
    // Half an icon at the edge shows that there are more.
    constexpr float IconsInView = 4.5f;
    constexpr float WidestShape = 1.1f;
    constexpr float ReferenceCanvasHeight = 1386;
    // With no icons the width below would be divided by zero.
    if (_icons.empty())
        return;

    const auto count = static_cast<float>(_icons.size());
    const auto width = static_cast<float>(size.width());
    const auto height = static_cast<float>(size.height());
    // At a width of 900, six icons get 900 / 4.5 = 200 each. Three icons at a height of 150 get
    // min(165, 300) = 165.
    _iconWidth = count > IconsInView ? width / IconsInView : std::min(height * WidestShape, width / count);
    _textScale = Screen().Size().y / Screen().PixelsPerDp() / ReferenceCanvasHeight;
    Q_EMIT Changed();
}

Routine UiMoreGamesIconsPanel::Slide()
{
    for (float held = 0; held < _animations.delayOpen; held += Time().Delta(TimeKind::Real))
    {
        SlideTo(1);
        co_await NextFrame();
    }

    const float duration = _animations.delayBetweenIcons * static_cast<float>(_icons.size());
    for (float elapsed = 0; elapsed < duration;)
    {
        co_await NextFrame();
        // Elapsed time stands still during a touch, so the slide later goes on from where it
        // paused.
        if (_touched || Input().IsPointerDown())
            continue;
        elapsed += Time().Delta(TimeKind::Real);
        // The last frame can overshoot the duration; the clamp makes the slide end at exactly 0.
        SlideTo(std::max(0.0f, 1 - elapsed / duration));
    }
}

void UiMoreGamesIconsPanel::SlideTo(float position)
{
    _slidePosition = position;
    Q_EMIT slid(position);
}

} // namespace Tessel

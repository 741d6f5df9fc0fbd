#pragma once

#include "Tessel/Modules/CrossPromotion/ui/AppIconButtons.h"
#include "engine/routines/Tween.h"

namespace Tessel
{

/// How the strip and the mini store come and go: the content grows or shrinks, and the icons pop in one by one.
class IconsPanelAnimations final : public QObject, public Engine::Object
{
    Q_OBJECT
    Q_PROPERTY(float contentScale READ GetContentScale NOTIFY Changed)

public:
    /// In seconds.
    float delayOpen = 0.4f;
    float delayBetweenIcons = 0.15f;
    float timeScaleOpen = 0.4f;
    float timeScaleClose = 0.4f;
    Engine::Ease easeOpen = Engine::Ease::OutBack;
    Engine::Ease easeClose = Engine::Ease::InBack;

    /// Each of these two takes over from whatever the content was doing.
    void GrowContent(bool isIgnoreTimeScale);
    Engine::Tween ShrinkContent(bool isIgnoreTimeScale);
    /// The icon vanishes now, and grows after the delay and so many icons before it.
    void PopIn(AppIconButton& icon, float delay, std::size_t iconsBefore, bool isIgnoreTimeScale) const;
    static void Vanish(AppIconButton& icon);

    float GetContentScale() const { return _contentScale; }

Q_SIGNALS:
    void Changed();

private:
    Engine::Tween ScaleContent(float to, float seconds, Engine::Ease ease, bool isIgnoreTimeScale);
    void SetContentScale(float scale);

    float _contentScale = 0;
};

} // namespace Tessel

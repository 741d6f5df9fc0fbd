#pragma once

#include "engine/scene/Component.h"

namespace Tessel::AnalyticsSystem
{

/// Reports the launch in its first frame, and from then on the time that is played with the app in focus.
class PlaytimeTracker final : public Engine::Component
{
public:
    static constexpr int SendIntervalSeconds = 5;
    /// A longer frame was a stall, not play.
    static constexpr float LongestFrameSeconds = 1;

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    float _accumulator = 0;
};

} // namespace Tessel::AnalyticsSystem

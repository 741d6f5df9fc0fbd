#pragma once

#include "engine/time/DateTime.h"

#include <cstdint>

namespace Engine
{

/// Game time follows the time scale, so it stands still while the game is paused. Real time does not.
enum class TimeKind
{
    Game,
    Real
};

/// The time of the current frame, in seconds. It does not move within a frame.
class FrameTime
{
public:
    static constexpr double FixedStepSeconds = 0.02;
    /// After a long stall the game goes on from where it was instead of leaping ahead.
    static constexpr double LongestGameFrame = 1.0 / 3;

    float Scale = 1;
    int TargetFrameRate = 30;

    std::int64_t Frame() const { return _frame; }
    /// Seconds since the launch. Real time counts the app's pauses too, though no frame's delta holds them.
    double Now(TimeKind kind = TimeKind::Game) const { return kind == TimeKind::Game ? _gameNow : _realNow; }
    /// Seconds since the frame before, leaving out a pause between them.
    float Delta(TimeKind kind = TimeKind::Game) const { return kind == TimeKind::Game ? _gameDelta : _realDelta; }

    void BeginFrame(Duration sinceLast, Duration paused = {});

private:
    std::int64_t _frame = 0;
    double _gameNow = 0;
    double _realNow = 0;
    float _gameDelta = 0;
    float _realDelta = 0;
};

FrameTime& Time();

} // namespace Engine

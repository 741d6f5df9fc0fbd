/*
 * Advances the frame counter and both running times together, once per BeginFrame.
 */
#include "engine/time/FrameTime.h"

#include "engine/Runtime.h"

#include <algorithm>

namespace Engine
{

void FrameTime::BeginFrame(Duration sinceLast, Duration paused)
{
    // The cap comes before the scale: a two-second stall at Scale 2 adds 2/3 s.
    const double gameSeconds = std::min(sinceLast.count(), LongestGameFrame) * Scale;
    ++_frame;
    _realNow += (sinceLast + paused).count();
    _gameNow += gameSeconds;
    _realDelta = static_cast<float>(sinceLast.count());
    _gameDelta = static_cast<float>(gameSeconds);
}

FrameTime& Time()
{
    return PerRun<FrameTime>();
}

} // namespace Engine

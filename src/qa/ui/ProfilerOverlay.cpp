/*
 * Gathers frame times and publishes a line of figures about twice a second, so the text stays
 * readable.
 */
#include "qa/ui/ProfilerOverlay.h"

#include "Tessel/Utilities/Layout/RectTransform.h"
#include "Tessel/device/Native.h"
#include "engine/time/FrameTime.h"

#include <fmt/format.h>
#include <sys/resource.h>

namespace Tessel
{
namespace
{

constexpr float ReportSeconds = 0.5f;

long PeakMemoryInMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux and Android give ru_maxrss in kilobytes. It is a peak, so it never falls.
    return usage.ru_maxrss / 1024;
}

} // namespace

double ProfilerOverlay::GetTop() const
{
    const RectTransform* rectangle = UiUtilities::RectTransform(*this);
    // An anchored y of -48 means 48 pixels below the top edge, converted to dp.
    return rectangle ? Native::ConvertPixelsToDp(-rectangle->GetAnchoredPosition().y) : 0;
}

void ProfilerOverlay::Update()
{
    const float frame = Engine::Time().Delta(Engine::TimeKind::Real);
    ++_frames;
    _seconds += frame;
    _longestFrame = std::max(_longestFrame, frame);
    if (_seconds < ReportSeconds)
        return;

    // With 30 frames in 0.5 s, the longest 0.025 s, it reads 60 fps and 25 ms.
    _report = QString::fromStdString(fmt::format("{:.0f} fps · slowest {:.0f} ms · peak {} MB",
                                                 static_cast<float>(_frames) / _seconds, 1000 * _longestFrame,
                                                 PeakMemoryInMegabytes()));
    _frames = 0;
    _seconds = _longestFrame = 0;
    Q_EMIT ReportChanged();
    _view.Show();
}

} // namespace Tessel

/*
 * Chooses where the cut-out sizes come from and reports them. Normally each inset is the gap
 * between the screen's edge and its safe area; in the editor a file may supply sizes measured in
 * portrait, which are turned to suit the current orientation. The choice is held through
 * Engine::PerRun, and the header's functions all ask that one provider.
 */
#include "Tessel/Utilities/SafeArea/DeviceNotchUtility.h"

#include "Tessel/device/Native.h"
#include "engine/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/text/Json.h"

#include <fmt/format.h>

namespace Tessel
{
namespace
{

using Engine::Screen;

// Asks the screen at each call and stores nothing, so a changed safe area shows in the next
// answer.
class SafeAreaProvider final : public INotchProvider
{
public:
    // The safe area's y is counted from the bottom. On a screen 2400 high, a safe area from 60 to
    // 2300 gives 100 at the top and 60 at the bottom.
    float TopNotchHeight() const override { return Screen().Size().y - Screen().safeArea.Top(); }
    float BottomNotchHeight() const override { return Screen().safeArea.y; }
    float LeftNotchWidth() const override { return Screen().safeArea.x; }
    float RightNotchWidth() const override { return Screen().Size().x - Screen().safeArea.Right(); }
};

/// As measured in portrait.
struct RawNotchData
{
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Left = 0;
};
BOOST_DESCRIBE_STRUCT(RawNotchData, (), (Top, Right, Bottom, Left))

class RawDataProvider final : public INotchProvider
{
public:
    RawDataProvider()
    {
        const Engine::Path file = Engine::DataFolder() / "notches.json";
        // A missing or empty file leaves _data unset, which the factory takes as a sign to use the
        // safe area.
        if (const std::string text = Engine::Files().Exists(file) ? Engine::Files().Read(file) : ""; !text.empty())
            _data = Engine::FromJsonText<RawNotchData>(text);
    }

    // Must be true before a size is asked for, because the getters dereference _data without a
    // test.
    bool IsInitialized() const { return _data.has_value(); }

    // In landscape the sizes move round by a quarter turn: portrait's left becomes the top, its
    // top the right, its right the bottom and its bottom the left. A portrait Top of 90 is then
    // returned by RightNotchWidth.
    float TopNotchHeight() const override { return IsPortrait() ? _data->Top : _data->Left; }
    float BottomNotchHeight() const override { return IsPortrait() ? _data->Bottom : _data->Right; }
    float LeftNotchWidth() const override { return IsPortrait() ? _data->Left : _data->Bottom; }
    float RightNotchWidth() const override { return IsPortrait() ? _data->Right : _data->Top; }

private:
    // A square screen counts as landscape.
    static bool IsPortrait() { return Screen().height > Screen().width; }

    std::optional<RawNotchData> _data;
};

// Creating this object runs the factory, so the provider is chosen when PerRun first needs one.
struct ChosenProvider
{
    std::unique_ptr<INotchProvider> provider = NotchProviderFactory::CreateNotchProvider();
};

} // namespace

std::unique_ptr<INotchProvider> NotchProviderFactory::CreateNotchProvider()
{
    // The editor test comes first, so elsewhere the file is not even looked for.
    if (Native::IsEditor())
        if (auto provider = std::make_unique<RawDataProvider>(); provider->IsInitialized())
            return provider;
    return std::make_unique<SafeAreaProvider>();
}

const INotchProvider& DeviceNotchUtility::NotchProvider()
{
    return *Engine::PerRun<ChosenProvider>().provider;
}

std::string DeviceNotchUtility::DebugString()
{
    using Engine::BoolText;
    const Engine::Rect safe = Screen().safeArea;
    // The last line shows the screen's own safe area even when the sizes above it come from the
    // file, so the two can be compared.
    return Engine::Join({"Notch Data", fmt::format("Has Notch: {0}", BoolText(HasNotch())),
                         fmt::format("Top: {0}, height: {1}", BoolText(HasTopNotch()), TopNotchHeight()),
                         fmt::format("Bottom: {0}, height: {1}", BoolText(HasBottomNotch()), BottomNotchHeight()),
                         fmt::format("Left: {0}, width: {1}", BoolText(HasLeftNotch()), LeftNotchWidth()),
                         fmt::format("Right: {0}, width: {1}", BoolText(HasRightNotch()), RightNotchWidth()),
                         fmt::format("Screen Size: {0} x {1}", Screen().width, Screen().height),
                         fmt::format("(x:{}, y:{}, width:{}, height:{})", safe.x, safe.y, safe.width, safe.height)},
                        "\n");
}

} // namespace Tessel

// How far the screen's cut-outs reach in from each edge, in pixels.
#pragma once

#include <memory>
#include <string>

namespace Tessel
{

class INotchProvider
{
public:
    virtual ~INotchProvider() = default;

    virtual float TopNotchHeight() const = 0;
    virtual float BottomNotchHeight() const = 0;
    virtual float LeftNotchWidth() const = 0;
    virtual float RightNotchWidth() const = 0;
};

namespace NotchProviderFactory
{

/// It follows the screen's safe area. Development tools may put other sizes in "notches.json" in the data folder.
std::unique_ptr<INotchProvider> CreateNotchProvider();

} // namespace NotchProviderFactory

namespace DeviceNotchUtility
{

const INotchProvider& NotchProvider();

// clang-format off
inline float TopNotchHeight()    { return NotchProvider().TopNotchHeight(); }
inline float BottomNotchHeight() { return NotchProvider().BottomNotchHeight(); }
inline float LeftNotchWidth()    { return NotchProvider().LeftNotchWidth(); }
inline float RightNotchWidth()   { return NotchProvider().RightNotchWidth(); }

inline bool HasTopNotch()        { return TopNotchHeight() > 0; }
inline bool HasBottomNotch()     { return BottomNotchHeight() > 0; }
inline bool HasLeftNotch()       { return LeftNotchWidth() > 0; }
inline bool HasRightNotch()      { return RightNotchWidth() > 0; }
inline bool HasNotch()           { return HasTopNotch() || HasBottomNotch() || HasLeftNotch() || HasRightNotch(); }
// clang-format on

/// A report for the QA menu.
std::string DebugString();

} // namespace DeviceNotchUtility
} // namespace Tessel

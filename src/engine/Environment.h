#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class IAudioOutput;
class IClock;
class IFileSystem;
class IHttpClient;

enum class RuntimePlatform
{
    Android,
    IOS,
    Editor,
    Other
};

enum class Reachability
{
    NotReachable,
    ViaCarrierData,
    ViaLocalNetwork
};

enum class Orientation
{
    Portrait,
    Landscape
};

/// In pixels, with y growing upwards from the bottom edge.
struct ScreenFacts
{
    static constexpr float BaselineDpi = 160;

    int width = 1280;
    int height = 800;
    float dpi = BaselineDpi;
    Rect safeArea{0, 0, 1280, 800};
    std::vector<Rect> cutouts;

    float PixelsPerDp() const { return dpi / BaselineDpi; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Orientation GetOrientation() const { return width > height ? Orientation::Landscape : Orientation::Portrait; }
};

struct DeviceFacts
{
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string model;
    std::string operatingSystem;
    std::string uniqueId;
    /// An ISO 639 code, such as "de".
    std::string language = "en";
    Reachability reachability = Reachability::ViaLocalNetwork;
    ScreenFacts screen;
};

struct BuildFacts
{
    std::string productName;
    std::string packageId;
    std::string version = "1.0";
    bool isDevelopmentBuild = false;
    /// Tells apart two builds of one version.
    std::string buildId;
};

/// Everything that a run takes from the outside world.
struct Environment
{
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IFileSystem> files;
    /// Without one, every request fails.
    std::shared_ptr<IHttpClient> http;
    /// Without one, the app is silent.
    std::shared_ptr<IAudioOutput> audio;
    std::uint32_t seed = 1;

    std::filesystem::path dataFolder = "/data";
    std::filesystem::path cacheFolder = "/data/cache";
    DeviceFacts device;
    BuildFacts build;
};

} // namespace Engine

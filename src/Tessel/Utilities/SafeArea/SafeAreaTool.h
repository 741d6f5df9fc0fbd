// Developers' aids that draw a safe area over the screen.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Tessel
{

class SafeAreaOverlay;

inline constexpr Engine::Color SafeAreaLineColor{1, 0, 1, 1};
inline constexpr float SafeAreaLineThickness = 8;

/// Outlines what lay inside this device's cut-outs when it started.
class SafeAreaObjectVisualizer final : public Engine::Component
{
protected:
    void Start() override;
    void Update() override;

private:
    Engine::Rect _safeArea;
};

/// Shows where the safe area and the cut-outs of another device would be.
class SafeAreaTool final : public Engine::Component
{
public:
    static constexpr const char* AndroidDatabase = "Tessel/Utilities/SafeArea/AndroidDatabase.json";
    static constexpr const char* AndroidOverlays = "Tessel/Utilities/SafeArea/Overlays/Android/";
    static constexpr const char* IPhoneDatabase = "Tessel/Utilities/SafeArea/iPhoneDatabase.json";
    static constexpr const char* IPhoneOverlays = "Tessel/Utilities/SafeArea/Overlays/iPhone/";

    /// In pixels, from the bottom left corner.
    struct Area
    {
        std::string orientation;
        float x = 0;
        float y = 0;
        float w = 0;
        float h = 0;
    };

    struct Device
    {
        std::string deviceName = "None";
        std::string overlayPath;
        /// In portrait.
        float width = 0;
        float height = 0;
        float dpi = 160;
        /// Portrait first, landscape second.
        std::vector<Area> safeArea;
    };

    SafeAreaTool();
    ~SafeAreaTool() override;

    bool showSafeArea = true;
    bool showOverlay = true;
    Engine::Color lineColor = SafeAreaLineColor;
    float lineThickness = SafeAreaLineThickness;

    /// Reads the devices that come with the app, and puts "None" before them.
    void LoadDatabase();
    const std::vector<Device>& GetDevices() const { return _devices; }
    void ChooseDevice(std::size_t index) { _chosen = _devices.at(index); }
    /// The chosen device's, in its own pixels and for the present orientation; the whole screen for "None".
    Engine::Rect GetSafeArea() const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Device> _devices;
    Device _chosen;
    std::unique_ptr<SafeAreaOverlay> _overlay;
};
BOOST_DESCRIBE_STRUCT(SafeAreaTool::Area, (), (orientation, x, y, w, h))
BOOST_DESCRIBE_STRUCT(SafeAreaTool::Device, (), (deviceName, overlayPath, width, height, dpi, safeArea))

} // namespace Tessel

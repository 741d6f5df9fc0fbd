#pragma once

#include "engine/Runtime.h"
#include "engine/core/Geometry.h"

#include <vector>

namespace Engine
{

/// Boxes drawn above everything for one frame, for debugging aids. Draw them anew in every frame.
class ImmediateOverlay
{
public:
    struct Box
    {
        /// In pixels, with y growing downwards from the top edge. A negative size reaches left or up.
        Rect area;
        Color color;

        bool operator==(const Box&) const = default;
    };

    void DrawBox(Rect area, Color color) { _boxes.push_back({area, color}); }
    const std::vector<Box>& GetBoxes() const { return _boxes; }
    void Clear() { _boxes.clear(); }

private:
    std::vector<Box> _boxes;
};

inline ImmediateOverlay& Overlay()
{
    return PerRun<ImmediateOverlay>();
}

} // namespace Engine

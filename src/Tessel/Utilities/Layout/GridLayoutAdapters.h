#pragma once

#include "Tessel/Utilities/Layout/RectTransform.h"

#include <optional>

namespace Tessel
{

/// The measures of a grid of equal cells, for a view to follow.
class GridLayout : public RectTransform
{
public:
    RectOffsetFloat Padding;
    Engine::Vec2 CellSize{100, 100};
    Engine::Vec2 Spacing;
    std::optional<int> FixedColumnCount;
    Engine::Event<> OnChanged;
};

/// Gives the grid on its object as many columns as fit, within limits.
class FlexibleColumnsGridLayoutAdapter final : public Engine::Component
{
public:
    int MinColumnsCount = 1;
    int MaxColumnsCount = 1;

protected:
    void Update() override;

private:
    int _lastColumnsCount = 0;
};

/// Gives the grid on its object smaller cells on a narrow screen.
class NarrowScreenGridLayoutAdapter final : public Engine::Component
{
public:
    static constexpr float NarrowAspectEdge = 0.5294118f;

    struct Config
    {
        Engine::Vec2 CellSize;
        Engine::Vec2 Spacing;
    };

    std::optional<Config> Normal;
    std::optional<Config> Narrow;

    static float Aspect();
    static bool IsScreenNarrow() { return Aspect() <= NarrowAspectEdge; }

protected:
    void Update() override;

private:
    float _lastAspect = 0;
};

} // namespace Tessel

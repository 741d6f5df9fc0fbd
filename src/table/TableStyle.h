// The table's measures and colours. Lengths are in world units.
#pragma once

#include "engine/core/Geometry.h"

namespace Canasta::TableStyle
{

inline constexpr Engine::Vec2 CardSize{0.8f, 1.12f};
inline constexpr float CardCornerRadius = 0.067f;

inline constexpr Engine::Color Ivory{0.99f, 0.976f, 0.94f};
inline constexpr Engine::Color Gold{0.94f, 0.76f, 0.32f};
inline constexpr Engine::Color Ink{0.11f, 0.14f, 0.19f};
inline constexpr Engine::Color Shade{0, 0, 0};

/// What is drawn over what. Cards lie from 10 up, in tens.
namespace Order
{

inline constexpr int Background = -100;
inline constexpr int Furniture = -50;
inline constexpr int Highlight = -10;
inline constexpr int DiscardPile = 2000;
inline constexpr int Labels = 9000;
inline constexpr int Hands = 10000;
inline constexpr int HandLabels = 15000;
inline constexpr int Tutorial = 20000;

} // namespace Order
} // namespace Canasta::TableStyle

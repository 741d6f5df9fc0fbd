#pragma once

#include "Tessel/Utilities/ColorUtilities.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Names.h"
#include "engine/text/Text.h"
#include "qa/DebugMenuPage.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace Tessel
{

constexpr Engine::Color DebugPageTabColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return ColorUtilities::HexToColor(std::uint32_t{r} << 24 | std::uint32_t{g} << 16 | std::uint32_t{b} << 8 | 0xFF);
}

/// "#RRGGBB" or a colour's name; none for any other text.
std::optional<Engine::Color> DebugPageTabColor(const std::string& htmlColor);

/// The tabs of the pages about a back-end service.
inline constexpr Engine::Color ServiceTabColor = DebugPageTabColor(229, 177, 255);

/// What the menu must know of a page's class.
struct DebugPageType
{
    std::string ClassName;
    std::function<DebugMenuPage&(Engine::SceneObject&)> AddTo;
    /// Lower comes first, and equals go by their class's name.
    int DebugPageOrder = std::numeric_limits<int>::max();
    std::optional<Engine::Color> TabColor;

    /// The arguments go to the page's constructor. The class may declare `static constexpr int DebugPageOrder` and
    /// `static constexpr Engine::Color TabColor`.
    template <std::derived_from<DebugMenuPage> Page, class... Args>
    static DebugPageType Of(Args... args)
    {
        DebugPageType type{Engine::ShortTypeName(typeid(Page)),
                           [=](Engine::SceneObject& object) -> DebugMenuPage& { return object.Add<Page>(args...); }};
        if constexpr (requires { Page::DebugPageOrder; })
            type.DebugPageOrder = Page::DebugPageOrder;
        if constexpr (requires { Page::TabColor; })
            type.TabColor = Page::TabColor;
        return type;
    }
};

} // namespace Tessel

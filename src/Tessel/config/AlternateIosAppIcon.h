#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace Tessel
{

struct AlternateIosAppIcon
{
    static constexpr int Dimension = 1024;

    std::string Name;
    /// A path in assets/.
    std::string Image;

    bool IsValid(std::string& error) const;
};
BOOST_DESCRIBE_STRUCT(AlternateIosAppIcon, (), (Name, Image))

/// Only iOS has alternate icons. On Android there are none, and choosing one does nothing.
namespace AlternateIosAppIconManager
{

inline bool SupportsAlternateIcons()
{
    return false;
}

inline std::string AppIconName()
{
    return {};
}

inline std::string AlternateIconName()
{
    return {};
}

inline void SetAlternateIconName(const std::string& /*name*/) {}

inline void ResetToDefaultIcon() {}

} // namespace AlternateIosAppIconManager
} // namespace Tessel

// How an app's configuration refers to files that only the packaging tools open.
#pragma once

#include "engine/stage/Texture.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Tessel
{

/// The running app cannot follow such a reference, so it leads nowhere.
struct GuidProperty
{
    std::string Guid;

    std::string GetPath() const { return {}; }
    std::optional<Engine::Bytes> GetObject() const { return std::nullopt; }
};
BOOST_DESCRIBE_STRUCT(GuidProperty, (), (Guid))

struct GuidPropertyTexture : GuidProperty
{
    std::shared_ptr<Engine::Texture> GetTexture() const { return nullptr; }
};
BOOST_DESCRIBE_STRUCT(GuidPropertyTexture, (GuidProperty), ())

struct NotificationTextures : GuidProperty
{
    /// By which a notification names this icon.
    std::string Id;
};
BOOST_DESCRIBE_STRUCT(NotificationTextures, (GuidProperty), (Id))

} // namespace Tessel

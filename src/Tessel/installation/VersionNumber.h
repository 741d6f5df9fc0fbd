#pragma once

#include "engine/text/Json.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Tessel
{

/// Two to four numbers. An absent one ranks below any that is present, so 1.4 comes before 1.4.0.
struct VersionNumber
{
    int Major = 0;
    int Minor = 0;
    std::optional<int> Build;
    std::optional<int> Revision;

    /// Throws std::invalid_argument.
    static VersionNumber Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const VersionNumber&) const = default;
};

/// A version in JSON, as a text of up to three numbers or as null.
struct CustomVersionConverter
{
    static Engine::Json Write(const std::optional<VersionNumber>& version);
    static void Read(const Engine::Json& json, std::optional<VersionNumber>& version);
};

} // namespace Tessel

template <>
struct Engine::JsonConverter<std::optional<Tessel::VersionNumber>> : Tessel::CustomVersionConverter
{
};

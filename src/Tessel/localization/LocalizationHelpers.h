// Short ways to the controller's lookups.
#pragma once

#include "Tessel/localization/LocalizationController.h"

#include <string>
#include <vector>

namespace Tessel
{

/// Keys of the framework's standard screens.
BOOST_DEFINE_ENUM_CLASS(StringIds, settings, close, contact_us, statistics, rules, yes, no, Ok)

/// A key in a configuration record. Its text is the current language's, or the key itself.
struct LocalizedString
{
    std::string localizationKey;

    operator std::string() const { return LocalizationController::Get(localizationKey, localizationKey); }
};

/// The older form, which also falls back to English.
struct LocalizationString
{
    std::string LocalizationId;

    operator std::string() const { return LocalizationController::Get(LocalizationId); }
};

namespace LocalizationStringHelper
{

/// A placeholder and what takes its place.
using Pair = std::pair<std::string, std::string>;

enum class Comparison
{
    Ordinal,
    OrdinalIgnoreCase
};

/// Every occurrence. An empty search text replaces nothing.
std::string ReplaceIgnoreCase(std::string text, std::string_view oldPart, std::string_view newPart);
/// The first occurrence only.
std::string Replace(std::string source, std::string_view oldString, std::string_view newString, Comparison comparison);
/// Replaces each pair in turn, ignoring case.
std::string Apply(std::string text, const std::vector<Pair>& pairs);

inline std::string L(const std::string& tag, const std::vector<Pair>& pairs = {})
{
    return Apply(LocalizationController::Get(tag), pairs);
}

} // namespace LocalizationStringHelper

namespace L
{

inline LocalizationStringHelper::Pair Param(std::string key, std::string value)
{
    return {std::move(key), std::move(value)};
}

} // namespace L

namespace StringIdsHelper
{

inline std::string L(StringIds id)
{
    return LocalizationController::Get(id);
}

} // namespace StringIdsHelper

namespace StringExtensions
{

/// Any form of LocalizationController::Get.
template <class... Rest>
std::string _(const std::string& key, const Rest&... rest)
{
    return LocalizationController::Get(key, rest...);
}

} // namespace StringExtensions
} // namespace Tessel

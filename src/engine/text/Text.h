// Operations on UTF-8 text.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Replaces malformed sequences with U+FFFD.
std::string RepairUtf8(std::string_view bytes);
/// Replaces each character outside ASCII with one question mark.
std::string ToAscii(std::string_view text);

/// "True" or "False", as logs, crash keys and user properties spell them.
inline std::string BoolText(bool value)
{
    return value ? "True" : "False";
}

/// The whole text as a number, white space around it aside; none when it is no number or does not fit.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text, int base = 10)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string ToBase64(std::string_view bytes);
/// Throws std::invalid_argument for a text that is not Base64.
std::string FromBase64(std::string_view text);
/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
std::string Md5Hex(std::string_view bytes);
std::uint32_t Crc32(std::string_view bytes);

} // namespace Engine

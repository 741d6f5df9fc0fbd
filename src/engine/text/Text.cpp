/*
 * Stateless helpers that trim, split, join, replace, re-case, encode and hash text held as bytes.
 * Work that depends on characters decodes the UTF-8 through QString, while the encodings and
 * hashes take the raw bytes.
 */
#include "engine/text/Text.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <fmt/format.h>
#include <zlib.h>

#include <stdexcept>

namespace Engine
{
namespace
{

QByteArray Bytes(std::string_view text)
{
    // Nothing is copied, so the array must not outlive the text it views.
    return QByteArray::fromRawData(text.data(), std::ssize(text));
}

} // namespace

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view WhiteSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // Each round cuts the front piece and its separator off the view. "a,,b" gives "a" and ""
    // here, and the rest, "b", is added after the loop.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // An empty pattern matches everywhere and would keep the loop from ending. Stepping over each
    // replacement keeps it from being searched again, so "a" can become "aa".
    if (!from.empty())
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
            text.replace(at, from.size(), to);
    return text;
}

std::string ToLower(std::string_view text)
{
    return QString::fromUtf8(text).toLower().toStdString();
}

std::string ToUpper(std::string_view text)
{
    return QString::fromUtf8(text).toUpper().toStdString();
}

std::string RepairUtf8(std::string_view bytes)
{
    return QString::fromUtf8(bytes).toStdString();
}

std::string ToAscii(std::string_view text)
{
    std::string ascii;
    // Going through UCS-4 gives one element per code point, so an emoji becomes one '?' and not
    // one for each of its bytes.
    for (const uint character : QString::fromUtf8(text).toUcs4())
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii;
}

std::string ToBase64(std::string_view bytes)
{
    return Bytes(bytes).toBase64().toStdString();
}

std::string FromBase64(std::string_view text)
{
    const auto result = QByteArray::fromBase64Encoding(Bytes(text), QByteArray::AbortOnBase64DecodingErrors);
    // Qt also decodes text whose padding is left out, so the length check is what turns "QQ" away
    // while "QQ==" passes.
    if (!result || text.size() % 4 != 0)
        throw std::invalid_argument("The text is not valid Base64.");
    return result.decoded.toStdString();
}

std::string EscapeUrl(std::string_view text)
{
    return Bytes(text).toPercentEncoding().toStdString();
}

std::string Md5Hex(std::string_view bytes)
{
    return QCryptographicHash::hash(Bytes(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

std::uint32_t Crc32(std::string_view bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

} // namespace Engine

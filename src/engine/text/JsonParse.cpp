// ParseJson, which reads JSON text into the app's values in one pass, whatever the text holds.
#include "engine/text/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <utility>
#include <vector>

namespace Engine
{
namespace
{

// Copying and printing recurse, so a hostile text must not choose the depth.
constexpr std::size_t MaxDepth = 64;

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

std::size_t EndOfDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// The longest number that JSON allows from here, as the parser reads it; none at all ends where it begins.
std::size_t EndOfNumber(std::string_view text, std::size_t at)
{
    const std::size_t start = at;
    if (at < text.size() && text[at] == '-')
        ++at;
    const std::size_t digits = at;
    at = at < text.size() && text[at] == '0' ? at + 1 : EndOfDigits(text, at);
    if (at == digits)
        return start;
    if (const std::size_t fraction = at + 1;
        fraction < text.size() && text[at] == '.' && EndOfDigits(text, fraction) > fraction)
        at = EndOfDigits(text, fraction);
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E'))
    {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (EndOfDigits(text, exponent) > exponent)
            at = EndOfDigits(text, exponent);
    }
    return at;
}

// Just past the quote that ends the text that begins here. A backslash always takes the next character with it.
std::size_t EndOfString(std::string_view text, std::size_t at)
{
    for (++at; at < text.size(); at += 2)
    {
        at = text.find_first_of("\"\\", at);
        if (at == std::string_view::npos)
            return text.size();
        if (text[at] == '"')
            return at + 1;
    }
    return text.size();
}

// Only a number with an exponent, or with more digits than the largest double, can be beyond it.
bool IsBeyondDouble(std::string_view number)
{
    constexpr std::size_t DigitsOfLargest = 309;
    if (number.size() < DigitsOfLargest && number.find_first_of("eE") == std::string_view::npos)
        return false;
    return std::isinf(std::strtod(std::string(number).c_str(), nullptr));
}

// The parser stops at a number beyond the range of a double, so each is made null in one pass before it reads the text:
// padded to the number's own length, which is at least that of "1e309", so that every other byte keeps its place and
// an error can quote the file's own bytes. What texts hold is no number.
std::string MendHugeNumbers(std::string_view text)
{
    std::string mended(text);
    for (std::size_t at = 0; at < mended.size();)
        if (const char next = mended[at]; next == '"')
            at = EndOfString(mended, at);
        else if (const std::size_t end = next == '-' || IsDigit(next) ? EndOfNumber(mended, at) : at; end > at)
        {
            if (IsBeyondDouble(std::string_view(mended).substr(at, end - at)))
                mended.replace(at, end - at, "null" + std::string(end - at - 4, ' '));
            at = end;
        }
        else
            ++at;
    return mended;
}

// Where the parser stopped: its line and column, and the bytes of the file just before it.
std::string PlaceIn(std::string_view text, std::size_t position)
{
    constexpr std::size_t Quoted = 20;
    position = std::min(position, text.size());
    const std::string_view before = text.substr(0, position);
    const std::size_t lineBegins = before.find_last_of('\n') + 1;
    const auto line = std::ranges::count(before, '\n') + 1;
    std::size_t from = std::max(lineBegins, position - std::min(position, Quoted));
    while (from < position && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80)
        ++from;
    std::string quoted = RepairUtf8(text.substr(from, position - from));
    std::ranges::replace_if(
        quoted, [](char byte) { return static_cast<unsigned char>(byte) < 0x20; }, ' ');
    return fmt::format("line {}, column {}, after '{}'", line, position - lineBegins, quoted);
}

using Members = Json::object_t::Container;

// For each member, the place of the first member with its key. Looking each key up among those before it would take
// time in the square of their number, so the members are sorted by their keys' hashes, and only those that share a hash
// are compared. None when no key comes again.
std::vector<std::size_t> FirstPlacesOfKeys(const Members& members)
{
    std::vector<std::pair<std::size_t, std::size_t>> hashes;
    hashes.reserve(members.size());
    for (std::size_t place = 0; place < members.size(); ++place)
        hashes.emplace_back(std::hash<std::string>()(members[place].first), place);
    std::ranges::sort(hashes);

    std::vector<std::size_t> firstPlaces;
    std::vector<std::size_t> keysOfHash;
    for (auto run = hashes.begin(); run != hashes.end();)
    {
        const std::size_t hash = run->first;
        keysOfHash.clear();
        for (; run != hashes.end() && run->first == hash; ++run)
        {
            const std::string& key = members[run->second].first;
            const auto first = std::ranges::find(
                keysOfHash, key, [&](std::size_t place) -> const std::string& { return members[place].first; });
            if (first == keysOfHash.end())
                keysOfHash.push_back(run->second);
            else
            {
                if (firstPlaces.empty())
                {
                    firstPlaces.resize(members.size());
                    std::iota(firstPlaces.begin(), firstPlaces.end(), 0);
                }
                firstPlaces[run->second] = *first;
            }
        }
    }
    return firstPlaces;
}

// A key that comes again keeps its first place and takes its last value.
void MergeRepeatedKeys(Members& members)
{
    const std::vector<std::size_t> firstPlaces = FirstPlacesOfKeys(members);
    if (firstPlaces.empty())
        return;
    Members merged;
    std::vector<std::size_t> mergedPlaces(members.size());
    for (std::size_t place = 0; place < members.size(); ++place)
        if (const std::size_t first = firstPlaces[place]; first == place)
        {
            mergedPlaces[place] = merged.size();
            merged.emplace_back(members[place].first, std::move(members[place].second));
        }
        else
            merged[mergedPlaces[first]].second = std::move(members[place].second);
    members.swap(merged);
}

// Builds the value as it is read, and makes each object in one go.
class Builder final : public nlohmann::json_sax<Json>
{
public:
    Builder(std::string_view text, OutOfBounds mend) : _text(text), _mends(mend == OutOfBounds::AsNull) {}

    Json Result() { return std::move(_result); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::value_t::object); }
    bool start_array(std::size_t) override { return Open(Json::value_t::array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override
    {
        if (_skipped == 0)
            _open.back().key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception& error) override
    {
        const bool outOfRange = dynamic_cast<const Json::out_of_range*>(&error) != nullptr;
        throw JsonError(
            fmt::format("{} at {}", outOfRange ? "A number out of range" : "A parse error", PlaceIn(_text, position)));
    }

private:
    /// Up to this many members, a key is looked up among those before it at once; beyond, when the object closes.
    static constexpr std::size_t SmallObject = 8;

    struct Unclosed
    {
        Json value;
        std::string key;
    };

    bool Put(Json value)
    {
        if (_skipped > 0)
            return true;
        if (_open.empty())
            _result = std::move(value);
        else if (Unclosed& container = _open.back(); container.value.is_array())
            container.value.get_ref<Json::array_t&>().push_back(std::move(value));
        else
            AddMember(container, std::move(value));
        return true;
    }

    static void AddMember(Unclosed& object, Json value)
    {
        Members& members = object.value.get_ref<Json::object_t&>();
        const auto known = members.size() > SmallObject
                               ? members.end()
                               : std::ranges::find(members, object.key, &Members::value_type::first);
        if (known != members.end())
            known->second = std::move(value);
        else
            members.emplace_back(std::move(object.key), std::move(value));
    }

    // A value nested beyond the bound is read to its end all the same, since the text may yet turn out not to be JSON.
    bool Open(Json::value_t kind)
    {
        if (_skipped > 0 || _open.size() == MaxDepth)
        {
            if (!_mends)
                throw JsonError("The JSON is nested too deeply.");
            ++_skipped;
            return true;
        }
        _open.push_back({.value = Json(kind)});
        return true;
    }

    bool Close()
    {
        if (_skipped > 0)
            return --_skipped > 0 || Put(nullptr);
        Json value = std::move(_open.back().value);
        _open.pop_back();
        if (value.is_object() && value.size() > SmallObject)
            MergeRepeatedKeys(value.get_ref<Json::object_t&>());
        return Put(std::move(value));
    }

    std::string_view _text;
    bool _mends;
    Json _result;
    std::vector<Unclosed> _open;
    /// How many containers deep the parser is below the bound.
    std::size_t _skipped = 0;
};

} // namespace

Json ParseJson(std::string_view text, OutOfBounds mend)
{
    const std::string mended = mend == OutOfBounds::AsNull ? MendHugeNumbers(text) : std::string();
    const std::string_view read = mend == OutOfBounds::AsNull ? std::string_view(mended) : text;
    Builder builder(text, mend);
    try
    {
        Json::sax_parse(read, &builder);
    }
    catch (const Json::exception& error)
    {
        throw JsonError(error.what());
    }
    return builder.Result();
}

} // namespace Engine

/*
 * Turns comma-separated text into rows keyed by column name. Each line is first cut into raw
 * fields that still carry their quotes. Each field is then stripped and typed, as an integer if it
 * can be, else as a float, else as text.
 */
#include "game/debug/CSVReader.h"

#include "engine/text/Text.h"

#include <span>

namespace Canasta::CSVReader
{
namespace
{

constexpr char Quote = '"';

std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char character : line)
    {
        // The quote flips the state and stays in the field. A doubled quote flips it twice and so
        // changes nothing.
        quoted ^= character == Quote;
        if (character == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += character;
    }
    return fields;
}

Value ParseField(std::string field)
{
    // In a field of nothing but quotes the search gives npos, and npos + 1 wraps to 0, so the
    // whole field is erased.
    field.erase(field.find_last_not_of(Quote) + 1);
    field.erase(0, field.find_first_not_of(Quote));
    std::erase(field, '\\');
    if (const std::optional<int> integer = Engine::ParseInteger<int>(field))
        return *integer;

    const std::string_view text = Engine::Trim(field);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up all of the trimmed text: 2.5 becomes a float, while 2.5x stays text.
    return error == std::errc() && end == text.data() + text.size() ? Value(number) : Value(field);
}

} // namespace

std::vector<Row> Read(const std::string& text)
{
    // A two-character line break leaves an empty line, which is skipped like any other.
    const std::vector<std::string> lines = Engine::Split(Engine::ReplaceAll(text, "\r", "\n"), '\n');
    const std::vector<std::string> columns = SplitFields(lines.front());

    std::vector<Row> rows;
    for (const std::string& line : std::span(lines).subspan(1))
    {
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.front().empty())
            continue;
        Row& row = rows.emplace_back();
        // A short line leaves its last columns out of the row, and fields beyond the named columns
        // are dropped.
        for (std::size_t i = 0; i < std::min(columns.size(), fields.size()); ++i)
            row[columns[i]] = ParseField(fields[i]);
    }
    return rows;
}

} // namespace Canasta::CSVReader

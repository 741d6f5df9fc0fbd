/*
 * Turns the program's arguments into a CommandLine, or throws a UsageError that points out the bad
 * argument. Arguments enter Qt's parser as Latin-1 characters and leave it through AsBytes, so
 * that bytes which are not UTF-8 survive. An option left out keeps the struct's default, except
 * the data folder, whose default comes from the platform.
 */
#include "app/CommandLine.h"

#include "engine/text/Text.h"
#include "platform/desktop/DesktopPaths.h"
#include "platform/desktop/StartError.h"

#include <QCommandLineParser>

namespace Canasta
{

const char* const CommandLine::Usage = R"(Usage: canasta [options]

  --device tablet|phone|qa|FILE.json   the device that the window plays (default: tablet)
  --data-dir DIR                       where games and settings are kept (default: ~/.local/share/canasta)
  --seed N                             makes chance repeat from run to run
  --journal FILE                       appends every call that leaves the app to FILE
  --help                               shows this text

The mouse is a finger and Escape is the back key.
)";

namespace
{

// Each byte is one character to the parser, so that every value comes back as the bytes that it was.
QStringList AsCharacters(int count, const char* const* arguments)
{
    QStringList characters;
    for (int index = 0; index < count; ++index)
        characters.append(QString::fromLatin1(arguments[index]));
    return characters;
}

// Undoes AsCharacters: the bytes C3 A9 are two characters inside the parser and the same two bytes
// again here.
std::string AsBytes(const QString& characters)
{
    return characters.toLatin1().toStdString();
}

} // namespace

CommandLine CommandLine::Parse(int count, const char* const* arguments)
{
    QCommandLineParser parser;
    // Naming a value is what makes the parser take one after the option.
    for (const char* option : {"device", "data-dir", "seed", "journal"})
        parser.addOption({option, "", "value"});
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    // parse() reports a failure by its result, where process() would print it and end the program.
    if (!parser.parse(AsCharacters(count, arguments)))
        throw UsageError(AsBytes(parser.errorText()) + " See --help.");
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("Unexpected argument '" + AsBytes(parser.positionalArguments().front()) + "'. See --help.");

    // Tells an absent option, which gives nullopt, from an empty one: "--seed=" throws instead of
    // passing for no seed.
    const auto valueOf = [&](const char* option) -> std::optional<std::string> {
        if (parser.isSet(option) && parser.value(option).isEmpty())
            throw UsageError(std::string("--") + option + " needs a value.");
        return parser.isSet(option) ? std::optional(AsBytes(parser.value(option))) : std::nullopt;
    };

    CommandLine line;
    line.wantsHelp = parser.isSet("help");
    line.device = valueOf("device").value_or(line.device);
    line.journal = valueOf("journal");
    // With --help and no --data-dir the default folder is not looked up, and dataFolder stays as
    // it was constructed.
    if (const auto dataFolder = valueOf("data-dir"))
        line.dataFolder = *dataFolder;
    else if (!line.wantsHelp)
        line.dataFolder = Platform::DefaultDataFolder();
    if (const auto seed = valueOf("seed"))
    {
        line.seed = Engine::ParseInteger<std::uint32_t>(*seed);
        // Without this check a mistyped seed would pass for none, and the run would silently get a
        // random one.
        if (!line.seed)
            throw UsageError("--seed needs a whole number from 0 to 4294967295, not '" + *seed + "'.");
    }
    return line;
}

} // namespace Canasta

#include "app/CommandLine.h"

#include "engine/text/Text.h"

#include <QCommandLineParser>
#include <QStandardPaths>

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

CommandLine CommandLine::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    for (const char* option : {"device", "data-dir", "seed", "journal"})
        parser.addOption({option, "", "value"});
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText().toStdString() + " See --help.");
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("Unexpected argument '" + parser.positionalArguments().front().toStdString() +
                         "'. See --help.");

    const auto valueOf = [&](const char* option) -> std::optional<std::string> {
        if (parser.isSet(option) && parser.value(option).isEmpty())
            throw UsageError(std::string("--") + option + " needs a value.");
        return parser.isSet(option) ? std::optional(parser.value(option).toStdString()) : std::nullopt;
    };

    CommandLine line;
    line.wantsHelp = parser.isSet("help");
    line.device = valueOf("device").value_or(line.device);
    line.journal = valueOf("journal");
    line.dataFolder =
        valueOf("data-dir")
            .value_or(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/canasta");
    if (const auto seed = valueOf("seed"))
    {
        line.seed = Engine::ParseInteger<std::uint32_t>(*seed);
        if (!line.seed)
            throw UsageError("--seed needs a whole number from 0 to 4294967295, not '" + *seed + "'.");
    }
    return line;
}

} // namespace Canasta

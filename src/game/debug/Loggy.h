#pragma once

#include "Tessel/patterns/Singletons.h"
#include "engine/text/Names.h"
#include "game/GameTypes.h"

#include <fmt/format.h>

#include <string>

namespace Canasta
{

/// Lets fmt write the game's enumerations by name.
template <class Enum>
struct NameFormatter : fmt::formatter<std::string_view>
{
    auto format(Enum value, fmt::format_context& context) const
    {
        return fmt::formatter<std::string_view>::format(Engine::EnumName(value), context);
    }
};

enum class LoggyType
{
    Mechanic,
    AI,
    Persistence
};

/// The game's trace lines, each tagged with the area that wrote it.
class Loggy final : public Tessel::Singleton<Loggy>
{
public:
    static void Log(const std::string& text, LoggyType type);
    /// Whether a line would go anywhere.
    static bool IsListening();

    /// A line of the rules, which is only formatted if it will be read.
    template <class... Args>
    static void Mechanic(fmt::format_string<Args...> format, Args&&... args)
    {
        if (IsListening())
            Log(fmt::format(format, std::forward<Args>(args)...), LoggyType::Mechanic);
    }

    /// A detail of the saved game, which skipPersistenceLogs drops.
    template <class... Args>
    static void Persistence(fmt::format_string<Args...> format, Args&&... args)
    {
        if (!Instance().skipPersistenceLogs)
            Log(fmt::format(format, std::forward<Args>(args)...), LoggyType::Persistence);
    }

    bool skipEverything = false;
    /// Despite its name it drops nothing: it switches the prefix of the rules' lines on.
    bool skipMechanicalLogs = true;
    bool skipPersistenceLogs = true;
};

} // namespace Canasta

// clang-format off
template <> struct fmt::formatter<Canasta::Rank> : Canasta::NameFormatter<Canasta::Rank> {};
template <> struct fmt::formatter<Canasta::Suit> : Canasta::NameFormatter<Canasta::Suit> {};
template <> struct fmt::formatter<Canasta::Seat> : Canasta::NameFormatter<Canasta::Seat> {};
template <> struct fmt::formatter<Canasta::TeamId> : Canasta::NameFormatter<Canasta::TeamId> {};
template <> struct fmt::formatter<Canasta::Difficulty> : Canasta::NameFormatter<Canasta::Difficulty> {};
template <> struct fmt::formatter<Canasta::TurnState> : Canasta::NameFormatter<Canasta::TurnState> {};
template <> struct fmt::formatter<Canasta::GamePhase> : Canasta::NameFormatter<Canasta::GamePhase> {};
template <> struct fmt::formatter<Canasta::RoundPhase> : Canasta::NameFormatter<Canasta::RoundPhase> {};
// clang-format on
